#pragma once
// Pause and resume the whole table: its sound fades out over a second and holds
// on a level of its own ("PauseVol", beside the wake-up alarm's on the table's
// group), so the master slider keeps its value and the interface's effects are
// still heard. Nothing else stops: the charger, the game's time and the save go
// on as they were. The control on the table shows which way it goes, and a pill
// says "Paused" while it holds.
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Ui.h"
#include "platform/audio/AudioMixer.h"

class TablePause : public pt::ComponentOf<TablePause> {
public:
    static constexpr double kFadeSeconds = 1;

    pt::AudioMixer* Audio = nullptr;
    pt::Image* Icon = nullptr;    // the control's icon: pause while playing, play while paused
    pt::Object* State = nullptr;  // shown while paused; its Label says so

    void Toggle();
    void Pause();
    void Resume();
    bool paused() const { return paused_; }
    // What is heard of the table now, as a gain from 0 to 1.
    double gain() const { return gain_; }

    void onShow() override;
    void update(float dt) override;

private:
    void show();

    bool paused_ = false;
    double gain_ = 1;
    std::string shownLanguage_;
};
