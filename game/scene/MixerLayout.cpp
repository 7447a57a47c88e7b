#include "scene/MixerLayout.h"

#include <string>

namespace {
// "Mixer/Stage" -> "Stage": the group's own name within its mixer.
std::string leaf(std::string_view path) {
    return std::string(path.substr(path.find('/') + 1));
}
}  // namespace

void buildGameMixers(pt::AudioEngine& audio) {
    pt::AudioMixer& main = audio.addMixer(std::string(kMainMixer));
    pt::AudioMixer& figurines = audio.addMixer(std::string(kFigurineMixer));

    const pt::GroupId master =
        audio.addGroup(main, leaf(kGroupMaster), pt::kNoGroup, {"MasterVol", "SleepVol"});
    audio.addGroup(main, leaf(kGroupEffects), master, {"SEVol"});
    // The table's own sound, which a pause and the wake-up alarm fade; the
    // interface's effects stay as they are, so the controls are heard meanwhile.
    const pt::GroupId table =
        audio.addGroup(main, leaf(kGroupTable), master, {"PauseVol", "AlarmVol"});
    audio.addGroup(main, leaf(kGroupMusic1), table, {"Cvol"});
    audio.addGroup(main, leaf(kGroupMusic2), table, {"Cvol2"});
    // The stage answers to both mixers: its own level and the page switching's.
    const pt::GroupId stage = audio.addGroup(figurines, "Stage", table, {"Bmixer"});
    audio.addGroup(main, leaf(kGroupStage), stage, {"Bvol"});
    const pt::GroupId places = audio.addGroup(figurines, "Figurines", table, {"Dmixer"});
    for (size_t i = 0; i < kGroupFigurine.size(); ++i)
        audio.addGroup(main, leaf(kGroupFigurine[i]), places,
                       {"D" + std::to_string(i + 1) + "vol"});
}
