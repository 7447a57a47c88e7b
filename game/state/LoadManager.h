#pragma once
// The start-up: fixes the frame rate, mends the three stock lists of the record,
// then runs the opening (master level ramp, title fade-in, pages on after 0.05 s,
// title screen away after 3 s).
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/audio/AudioMixer.h"

class LoadManager : public pt::ComponentOf<LoadManager> {
public:
    // The four pages: table, shop, collection book, the shell's interface.
    pt::Object* Main = nullptr;
    pt::Object* Shop = nullptr;
    pt::Object* Collection = nullptr;
    pt::Object* UI = nullptr;
    pt::Object* TitleCan = nullptr;   // the title screen's canvas
    pt::Object* TitleBG = nullptr;    // carries the Animator with "fadein"
    pt::AudioMixer* Mixer = nullptr;  // "MasterVol" is the master level

    void onCreate() override;

    // The repair passes; each runs the next, the last runs StartClick.
    void CrashCheckB();
    void CrashCheckC();
    void CrashCheckD();

    void StartClick();
    void Ready();
    void MakeScene();

    pt::Sequence StartCor();
    pt::Sequence waits();
    pt::Sequence volUp();

private:
    void setMaster(float dB);
};
