#pragma once
// The game's two mixers and the groups its channels play through:
//
//   Mixer/Master     MasterVol, SleepVol (the sleep timer's fade)    MasterAudio
//   ├ Mixer/Effects  SEVol        SE, CoinSE
//   └ Mixer/Table    PauseVol, AlarmVol (the pause and the wake-up alarm)
//     ├ Mixer/Music1   Cvol         CAudio (the page music)
//     ├ Mixer/Music2   Cvol2        CAudio2 (the table music)
//     ├ DMixer/Stage   Bmixer
//     │ └ Mixer/Stage  Bvol         BAudio
//     └ DMixer/Figurines  Dmixer
//       └ Mixer/Figurine1..6  D1vol..D6vol   the six places' channels
//
// A channel takes its group with audio.group(kGroup...).
#include <array>
#include <string_view>

#include "platform/audio/AudioEngine.h"

inline constexpr std::string_view kMainMixer = "Mixer";
inline constexpr std::string_view kFigurineMixer = "DMixer";

inline constexpr std::string_view kGroupMaster = "Mixer/Master";
inline constexpr std::string_view kGroupEffects = "Mixer/Effects";
inline constexpr std::string_view kGroupTable = "Mixer/Table";
inline constexpr std::string_view kGroupMusic1 = "Mixer/Music1";
inline constexpr std::string_view kGroupMusic2 = "Mixer/Music2";
inline constexpr std::string_view kGroupStage = "Mixer/Stage";
inline constexpr std::array<std::string_view, 6> kGroupFigurine = {
    "Mixer/Figurine1", "Mixer/Figurine2", "Mixer/Figurine3",
    "Mixer/Figurine4", "Mixer/Figurine5", "Mixer/Figurine6"};

// Makes both mixers with every parameter at 0 dB; running it again changes nothing.
void buildGameMixers(pt::AudioEngine& audio);
