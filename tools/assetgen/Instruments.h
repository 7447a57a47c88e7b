#pragma once
// The band: synthesised instruments for the musics, each a note at a time.
#include "tools/assetgen/Dsp.h"

namespace assetgen {

enum class Instrument {
    ElectricPiano, Piano, Guitar, Harp, Ukulele, Harpsichord, Marimba, Glockenspiel,
    MusicBox, Vibraphone, SteelPan, Kalimba, Pad, Strings, Flute, Bass, Cello,
};

// One note: `midi` pitch, held for `seconds`, at `velocity` 0..1.
Mono playNote(Instrument instrument, double midi, double seconds, double velocity, Rng& rng);

enum class Drum { Kick, Snare, Rim, Hat, Shaker, Clap, Brush, WoodBlock, SleighBells, Conga,
                  FrameDrum, Timpani };
Mono playDrum(Drum drum, double velocity, Rng& rng);

}  // namespace assetgen
