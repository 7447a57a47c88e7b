/*
 * Reads and sets this mixer's parameters, which live in one engine-wide list and are picked out by
 * index_. Access takes the engine's mutex because render reads the gains on another thread; an
 * unknown name is logged after the lock is released, so render does not wait for logging.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/Log.h"
#include "platform/audio/AudioEngineImpl.h"

namespace pt {

void AudioMixer::logUnknown(std::string_view parameter) const {
    const std::string where = name_ + "/" + std::string(parameter);
    logOnce("mixer:" + where, "no mixer parameter " + where);
}

bool AudioMixer::setFloat(std::string_view parameter, float dB) {
    auto& s = engine_.impl();
    {
        std::lock_guard lock(s.mutex);
        const int index = s.findParameter(index_, parameter);
        if (index >= 0) {
            s.parameters[index].dB = dB;
            // The gain is worked out here, so mix only multiplies; 30 dB reads back as 30 but
            // sounds as 20.
            s.parameters[index].gain = decibelsToGain(dB);
            return true;
        }
    }
    logUnknown(parameter);
    return false;
}

// When the name is unknown, dB is left untouched.
bool AudioMixer::getFloat(std::string_view parameter, float& dB) const {
    auto& s = engine_.impl();
    {
        std::lock_guard lock(s.mutex);
        const int index = s.findParameter(index_, parameter);
        if (index >= 0) {
            dB = s.parameters[index].dB;
            return true;
        }
    }
    logUnknown(parameter);
    return false;
}

std::vector<std::pair<std::string, float>> AudioMixer::parameters() const {
    auto& s = engine_.impl();
    std::lock_guard lock(s.mutex);
    std::vector<std::pair<std::string, float>> all;
    for (const Parameter& p : s.parameters)
        if (p.mixer == index_) all.emplace_back(p.name, p.dB);
    return all;
}

}  // namespace pt
