#pragma once
// The volume panel's sleep timer: off, 15, 30 or 60 minutes. When it runs out the
// whole table fades to silence over 30 s on a level of its own ("SleepVol", not
// the master, which an advert's end or the master slider set again) and stays
// silent while the game runs on; the next touch brings the sound back with the
// opening's ramp. It counts game time, so it runs on in the background too.
#include <array>
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Ui.h"
#include "platform/audio/AudioMixer.h"

class SleepTimer : public pt::ComponentOf<SleepTimer> {
public:
    static constexpr double kFadeSeconds = 30;
    static constexpr std::array<int, 4> kChoices = {0, 15, 30, 60};

    pt::AudioMixer* Audio = nullptr;
    pt::Label* Remaining = nullptr;  // in the panel: "14:59" while it runs
    pt::Object* TableRemaining =
        nullptr;  // beside the volume button; its Label, shown while it runs
    std::array<pt::Object*, 4>
        Choices{};  // the controls of kChoices, each with an Image and a Label

    // 0 turns it off (and brings a faded table back); 15, 30 or 60 start it anew;
    // any other value does nothing.
    void Set(int minutes);
    int chosen() const { return chosen_; }
    double secondsLeft() const { return left_; }

    void onShow() override;
    void update(float dt) override;

private:
    enum class Level { Full, Fading, Silent, Waking };
    void setLevel(double dB);
    void wake();
    void showTime();
    void showCaptions();

    int chosen_ = 0;
    double left_ = 0, fading_ = 0, levelDb_ = 0;
    Level level_ = Level::Full;
    uint64_t inputsSeen_ = 0;
    int shownSecond_ = -1;
    std::string captionsIn_;  // the language the choices were last captioned in
};
