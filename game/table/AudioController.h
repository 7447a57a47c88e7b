#pragma once
// The volume sliders: each writes its level to the mixer and to the record, and
// at its off value (the lowest position) mutes the channels it governs. Created
// with the table, it restores every level from the record.
#include "platform/Component.h"
#include "platform/Ui.h"
#include "platform/audio/AudioChannel.h"
#include "platform/audio/AudioMixer.h"
#include "state/GameData.h"

class AudioController : public pt::ComponentOf<AudioController> {
public:
    pt::AudioMixer* Audio = nullptr;  // the main mixer

    // The levels read from the record at creation, in dB.
    float master = 0, se = 0, B = 0, C = 0, D1 = 0, D2 = 0, D3 = 0, D4 = 0, D5 = 0, D6 = 0;

    pt::Slider *MasterS = nullptr, *SES = nullptr, *BvolS = nullptr, *CvolS = nullptr;
    pt::Slider *D1volS = nullptr, *D2volS = nullptr, *D3volS = nullptr, *D4volS = nullptr,
               *D5volS = nullptr, *D6volS = nullptr;
    pt::Slider* MainMusicS = nullptr;  // a second music slider, showing the same level as CvolS

    pt::AudioChannel* MasterAudio = nullptr;
    pt::AudioChannel *SEAudio = nullptr, *CoinAudio = nullptr;
    pt::AudioChannel* BAudio = nullptr;
    pt::AudioChannel *D1Audio = nullptr, *D2Audio = nullptr, *D3Audio = nullptr, *D4Audio = nullptr,
                     *D5Audio = nullptr, *D6Audio = nullptr;

    // The off values: a slider standing exactly there silences its channels.
    static constexpr float kMasterOff = kMasterLowestDb, kSEOff = kEffectsLowestDb,
                           kStageOff = kStageLowestDb, kPlaceOff = kPlaceLowestDb;
    // The master level heard for a stored master position: silence at the off
    // value. Whatever gives the master back its stored level (the start-up, an
    // advert's end) takes it from here.
    static float masterLevel(float stored) { return stored == kMasterOff ? pt::kSilentDb : stored; }

    void onCreate() override;

    void ControllMaster(float vol);
    void ControllSE(float vol);
    void ControllB(float vol);
    void ControllC(float vol);
    void ControllD1(float vol);
    void ControllD2(float vol);
    void ControllD3(float vol);
    void ControllD4(float vol);
    void ControllD5(float vol);
    void ControllD6(float vol);

private:
    void ControllD(int n, float vol);
    void set(const char* parameter, float dB);
    // The off rule of each slider, also applied at creation so that a level
    // stored at its off value starts silent.
    void offMaster(float vol);
    void offSE(float vol);
    void offB(float vol);
    void offD(int n, float vol);
};
