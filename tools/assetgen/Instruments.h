#pragma once
// The band of the musics: General MIDI presets of the SoundFont, by what
// each theme calls for, and the drum kits' keys.
#include "tools/assetgen/SoundFont.h"

namespace assetgen {

namespace gm {
constexpr Program kGrandPiano{0, 0}, kElectricPiano{0, 4}, kHarpsichord{0, 6}, kCelesta{0, 8},
    kGlockenspiel{0, 9}, kMusicBox{0, 10}, kVibraphone{0, 11}, kMarimba{0, 12}, kNylonGuitar{0, 24},
    kUkulele{8, 24}, kAcousticBass{0, 32}, kViolin{0, 40}, kCello{0, 42}, kPizzicato{0, 45},
    kHarp{0, 46}, kTimpani{0, 47}, kStrings{0, 48}, kSlowStrings{0, 49}, kFlute{0, 73},
    kRecorder{0, 74}, kWarmPad{0, 89}, kHaloPad{0, 94}, kKalimba{0, 108}, kSteelDrums{0, 114},
    kStandardKit{128, 0}, kBrushKit{128, 40};
}  // namespace gm

// Keys of the General MIDI drum kits (the brush kit's 40 is a brush swirl);
// the timpani is a melodic instrument of its own.
enum class Drum {
    Kick = 36,
    Rim = 37,
    Snare = 38,
    Clap = 39,
    Brush = 40,
    Hat = 42,
    FrameDrum = 64,
    Conga = 63,
    WoodBlock = 76,
    Shaker = 82,
    SleighBells = 83,
    Timpani = -1,
};

}  // namespace assetgen
