#pragma once
// Mixers with named parameters in decibels, and the engine that mixes every
// channel through them. -80 dB and below is silence. A group's gain is the
// product of its own parameters' gains and those of its parent groups; a group
// may have its parent in another mixer (the figurine mixer feeds the main one).
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pt {

class AudioEngine;

constexpr float kSilentDb = -80.0f;
// Levels above this are heard at this level (the value itself is kept as set).
constexpr float kLoudestDb = 20.0f;

class AudioMixer {
public:
    const std::string& name() const { return name_; }
    // Sets a named parameter; an unknown name changes nothing, logs once and returns false.
    bool setFloat(std::string_view parameter, float dB);
    bool getFloat(std::string_view parameter, float& dB) const;
    // Every parameter of this mixer with its level, in the order they were made.
    std::vector<std::pair<std::string, float>> parameters() const;

private:
    friend class AudioEngine;
    AudioMixer(AudioEngine& engine, std::string name, int index)
        : engine_(engine), name_(std::move(name)), index_(index) {}
    void logUnknown(std::string_view parameter) const;
    AudioEngine& engine_;
    std::string name_;
    int index_;
};

}  // namespace pt
