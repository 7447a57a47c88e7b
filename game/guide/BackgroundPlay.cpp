/*
 * Turns the stored background-play choice into the switch's picture, and on a toggle stores the
 * opposite, applies it and redraws.
 */
#include "guide/BackgroundPlay.h"

#include "platform/Scene.h"
#include "state/DataManager.h"

bool BackgroundPlay::stored() {
    // A missing key and any value but "off" count as on.
    return DataManager::prefs().get(kKey, "on") != "off";
}

void BackgroundPlay::onShow() {
    showState(stored());
}

void BackgroundPlay::Toggle() {
    const bool on = !stored();
    DataManager::prefs().set(kKey, on ? "on" : "off");
    if (pt::Scene* s = scene()) s->app().setRunInBackground(on);
    showState(on);
}

void BackgroundPlay::showState(bool on) {
    if (Switch) Switch->sprite = on ? On : Off;
}
