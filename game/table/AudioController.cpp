#include "table/AudioController.h"

#include <array>
#include <string>

#include "state/DataManager.h"

namespace {
using Channel = pt::AudioChannel* AudioController::*;
using Level = float AudioController::*;
using SliderField = pt::Slider* AudioController::*;

constexpr std::array<Channel, 6> kPlaceChannels = {
    &AudioController::D1Audio, &AudioController::D2Audio, &AudioController::D3Audio,
    &AudioController::D4Audio, &AudioController::D5Audio, &AudioController::D6Audio};
constexpr std::array<Level, 6> kPlaceLevels = {&AudioController::D1, &AudioController::D2,
                                               &AudioController::D3, &AudioController::D4,
                                               &AudioController::D5, &AudioController::D6};
constexpr std::array<SliderField, 6> kPlaceSliders = {
    &AudioController::D1volS, &AudioController::D2volS, &AudioController::D3volS,
    &AudioController::D4volS, &AudioController::D5volS, &AudioController::D6volS};
constexpr size_t kStageSlot = 7, kMusicSlot = 8;

void mute(pt::AudioChannel* channel, bool on) {
    if (channel) channel->setMute(on);
}
void show(pt::Slider* slider, float vol) {
    if (slider) slider->setValue(vol);
}
std::string placeParameter(int n) {
    return "D" + std::to_string(n) + "vol";
}
}  // namespace

void AudioController::onCreate() {
    const GameData& data = DataManager::Instance().gameData();
    master = data.Mastervol;
    se = data.SEvol;
    B = data.SlotVol[kStageSlot];
    C = data.SlotVol[kMusicSlot];
    for (int n = 1; n <= 6; ++n) this->*kPlaceLevels[size_t(n - 1)] = data.SlotVol[size_t(n)];

    // The start-up ramp brings the master up to its stored level.
    set("MasterVol", pt::kSilentDb);
    set("SEVol", se);
    set("Bvol", B);
    set("Cvol", pt::kSilentDb);
    set("Cvol2", C);
    for (int n = 1; n <= 6; ++n) set(placeParameter(n).c_str(), this->*kPlaceLevels[size_t(n - 1)]);

    show(MasterS, master);
    show(SES, se);
    show(BvolS, B);
    show(CvolS, C);
    for (int n = 1; n <= 6; ++n)
        show(this->*kPlaceSliders[size_t(n - 1)], this->*kPlaceLevels[size_t(n - 1)]);
    show(MainMusicS, C);

    // Positions set here do not run the sliders' operations, so a level stored at
    // its off value is silenced here as a move there would; nothing is unmuted
    // (an empty place stays muted).
    if (master == kMasterOff) offMaster(master);
    if (se == kSEOff) offSE(se);
    if (B == kStageOff) offB(B);
    for (int n = 1; n <= 6; ++n)
        if (this->*kPlaceLevels[size_t(n - 1)] == kPlaceOff) offD(n, kPlaceOff);
}

void AudioController::ControllMaster(float vol) {
    DataManager::Instance().gameData().Mastervol = vol;
    offMaster(vol);
}

void AudioController::ControllSE(float vol) {
    set("SEVol", vol);
    DataManager::Instance().gameData().SEvol = vol;
    offSE(vol);
}

void AudioController::ControllB(float vol) {
    set("Bvol", vol);
    DataManager::Instance().gameData().SlotVol[kStageSlot] = vol;
    offB(vol);
}

// Music has no off value here, so no position mutes a channel.
void AudioController::ControllC(float vol) {
    set("Cvol2", vol);
    DataManager::Instance().gameData().SlotVol[kMusicSlot] = vol;
    // Both music sliders show the one level, whichever was moved.
    show(CvolS, vol);
    // Setting a slider from code does not run its handler, so the two sliders cannot call each
    // other endlessly.
    show(MainMusicS, vol);
}

void AudioController::ControllD1(float vol) {
    ControllD(1, vol);
}
void AudioController::ControllD2(float vol) {
    ControllD(2, vol);
}
void AudioController::ControllD3(float vol) {
    ControllD(3, vol);
}
void AudioController::ControllD4(float vol) {
    ControllD(4, vol);
}
void AudioController::ControllD5(float vol) {
    ControllD(5, vol);
}
void AudioController::ControllD6(float vol) {
    ControllD(6, vol);
}

// n must be 1 to 6: it picks the parameter name, the record entry and, less one, the channel. For
// n = 3 these are "D3vol", SlotVol[3] and D3Audio.
void AudioController::ControllD(int n, float vol) {
    set(placeParameter(n).c_str(), vol);
    DataManager::Instance().gameData().SlotVol[size_t(n)] = vol;
    offD(n, vol);
}

void AudioController::set(const char* parameter, float dB) {
    if (Audio) Audio->setFloat(parameter, dB);
}

// The off value goes to the mixer as silence at once, never first as -25 dB.
void AudioController::offMaster(float vol) {
    set("MasterVol", masterLevel(vol));
    mute(MasterAudio, vol == kMasterOff);
}

// The coin channel follows the same slider as the other effects.
void AudioController::offSE(float vol) {
    if (vol == kSEOff) set("SEVol", pt::kSilentDb);
    mute(SEAudio, vol == kSEOff);
    mute(CoinAudio, vol == kSEOff);
}

void AudioController::offB(float vol) {
    if (vol == kStageOff) set("Bvol", pt::kSilentDb);
    mute(BAudio, vol == kStageOff);
}

// A place's parameter stays at its off value; only the channel goes quiet.
void AudioController::offD(int n, float vol) {
    mute(this->*kPlaceChannels[size_t(n - 1)], vol == kPlaceOff);
}
