#pragma once
// The wake-up alarm of the volume panel, beside the sleep timer: a time of day,
// on or off. When the local clock reaches it (also in the background, and when
// the clock jumps past it) the table rises from silence over a minute on a level
// of its own ("AlarmVol", on the table's group), even if the sleep timer had
// faded it out or the table was paused: both let go at once. It rings every day
// while it is on; the setting lives in alarm.json (AlarmStore.h).
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Ui.h"
#include "platform/audio/AudioMixer.h"
#include "table/AlarmStore.h"

class SleepTimer;
class TablePause;

class WakeAlarm : public pt::ComponentOf<WakeAlarm> {
public:
    static constexpr double kRiseSeconds = 60;
    static constexpr int kMinuteStep = 5;

    pt::AudioMixer* Audio = nullptr;
    SleepTimer* Sleep = nullptr;
    TablePause* Pause = nullptr;
    pt::Object* Switch = nullptr;  // the on/off control, with an Image and a Label
    pt::Label* Time = nullptr;     // "07:30"

    void Toggle();
    // Moves the time by whole hours or by kMinuteStep minutes, round the clock.
    void MoveHour(int direction);
    void MoveMinute(int direction);
    const AlarmSetting& setting() const { return alarm_; }

    void onCreate() override;
    void onShow() override;
    void update(float dt) override;

private:
    std::string path() const;
    void change(const AlarmSetting& alarm);
    void ring();
    void show();

    AlarmSetting alarm_;
    std::optional<int64_t> lastSecond_;  // the local clock's second at the last look
    double rising_ = -1;                 // seconds into the rise; below 0 when not rising
    std::string shownLanguage_;
};
