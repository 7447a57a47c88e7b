#pragma once
// General MIDI instruments from Debian's MuseScore General SoundFont (the small,
// lossy one), played by FluidSynth offline: a score of timed notes per channel
// rendered to a stereo sound, the same samples on every run.
#include <vector>

#include "tools/assetgen/Dsp.h"

namespace assetgen {

// A SoundFont preset: a General MIDI program in `bank` (0 the standard set,
// 8 its variations, 128 the drum kits).
struct Program {
    int bank, number;
    bool drums() const { return bank == 128; }
};

class Score {
public:
    static constexpr int kChannels = 16;

    // Channel `channel` plays `program` at `volume` (0..1, a gain) and `pan`
    // (-1 left .. 1 right).
    void instrument(int channel, Program program, double volume = 0.7, double pan = 0.0);
    // A note of `key` from `at` for `length` seconds, at `velocity` 0..1.
    void note(int channel, double at, double length, int key, double velocity);

    // `seconds` of sound: the notes, and their release rings on to the end.
    // The synthesiser's own reverb and chorus stay off (the sound's room is
    // added after), so nothing in it varies from run to run.
    Sound render(double seconds) const;

private:
    struct Setup {
        bool used = false;
        Program program{0, 0};
        double volume = 0.7, pan = 0;
    };
    struct Event {
        int frame;
        bool on;
        int channel, key, velocity;
    };
    Setup setup_[kChannels];
    std::vector<Event> events_;
};

}  // namespace assetgen
