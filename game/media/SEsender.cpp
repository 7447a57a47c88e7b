/*
 * Passes an effect name to SE's player; without one, nothing happens.
 */
#include "media/SEsender.h"

#include "media/soundeffect.h"

void SEsender::send(const std::string& type) {
    if (auto* player = SE ? SE->get<soundeffect>() : nullptr) player->playse(type);
}
