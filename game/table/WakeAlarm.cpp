/*
 * Checks each frame whether the clock has passed the alarm time, and if so raises a mixer level
 * from silence to full. The controls edit a copy of the setting and hand it to change, which
 * keeps, saves and shows it. ring starts the rise by setting rising_ to 0, and update carries it
 * on from there.
 */
#include "table/WakeAlarm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "state/DataManager.h"
#include "table/SleepTimer.h"
#include "table/TablePause.h"
#include "text/SoundscapeTexts.h"

namespace {
constexpr double kSilentDb = -80;
constexpr int64_t kDaySeconds = 24 * 60 * 60;
const pt::Rgba kOn{1.0f, 0.86f, 0.55f, 1}, kOff{1, 1, 1, 1};
}  // namespace

std::string WakeAlarm::path() const {
    return alarmPath(DataManager::folders().data);
}

void WakeAlarm::onCreate() {
    alarm_ = loadAlarm(path());
}

void WakeAlarm::onShow() {
    show();
}

void WakeAlarm::Toggle() {
    AlarmSetting next = alarm_;
    next.on = !next.on;
    change(next);
}

void WakeAlarm::MoveHour(int direction) {
    AlarmSetting next = alarm_;
    // Only the sign of direction counts, and 0 moves forward. A remainder can be negative, hence
    // the added 24: from hour 0, one back gives -1, then 23.
    next.hour = ((next.hour + (direction < 0 ? -1 : 1)) % 24 + 24) % 24;
    change(next);
}

void WakeAlarm::MoveMinute(int direction) {
    AlarmSetting next = alarm_;
    // Counted in minutes of the day so that the hour carries along: 23:55 plus 5 is 1440, which
    // wraps to 00:00, and 00:00 less 5 becomes 1435, or 23:55.
    const int minutes = next.hour * 60 + next.minute + (direction < 0 ? -kMinuteStep : kMinuteStep);
    const int wrapped = (minutes % (24 * 60) + 24 * 60) % (24 * 60);
    next.hour = wrapped / 60;
    next.minute = wrapped % 60;
    change(next);
}

void WakeAlarm::change(const AlarmSetting& alarm) {
    alarm_ = alarm;
    saveAlarm(path(), alarm_);
    show();
}

void WakeAlarm::update(float dt) {
    if (pt::Scene* s = scene()) {
        const int64_t now = s->clock().nowTicks() / pt::kTicksPerSecond;
        // The alarm's first moment after the last look: rung once when the clock
        // reaches or passes it, however far it moved; a clock set back just looks again.
        if (alarm_.on && lastSecond_ && now > *lastSecond_) {
            const int64_t at = int64_t(alarm_.hour) * 3600 + alarm_.minute * 60;
            // The alarm time on the day of the last look, or a day later if that look was already
            // at or past it. For 07:30, a look at 07:29:59 rings on the next second; a look at
            // 07:30:00 waits for tomorrow, so it does not ring twice.
            int64_t next = *lastSecond_ - *lastSecond_ % kDaySeconds + at;
            if (next <= *lastSecond_) next += kDaySeconds;
            if (now >= next) ring();
        }
        // Empty until the first look, so an alarm time that passed before the start does not ring.
        lastSecond_ = now;
    }
    if (rising_ >= 0) {
        // Even in loudness: the gain climbs in a straight line from nothing.
        rising_ += dt;
        const double gain = std::min(1.0, rising_ / kRiseSeconds);
        if (Audio)
            Audio->setFloat("AlarmVol", gain > 0 ? float(std::max(kSilentDb, 20 * std::log10(gain)))
                                                 : kSilentDb);
        // Ends the rise only after full level has been sent.
        if (gain >= 1) rising_ = -1;
    }
    if (DataManager::Instance().gameData().Language != shownLanguage_) show();
}

void WakeAlarm::ring() {
    pt::log("wake-up alarm");
    rising_ = 0;
    // Silenced before the sleep timer and the pause let go, so the table does not come back at
    // full level ahead of the rise.
    if (Audio) Audio->setFloat("AlarmVol", kSilentDb);
    if (Sleep) Sleep->Set(0);
    if (Pause) Pause->Resume();
}

void WakeAlarm::show() {
    const std::string& lang = DataManager::Instance().gameData().Language;
    shownLanguage_ = lang;
    if (Time) {
        char text[8];
        std::snprintf(text, sizeof text, "%02d:%02d", alarm_.hour, alarm_.minute);
        Time->text = text;
    }
    if (!Switch) return;
    if (auto* image = Switch->get<pt::Image>()) image->color = alarm_.on ? kOn : kOff;
    if (const char* words = (alarm_.on ? text::kAlarmOn : text::kSleepOff).in(lang))
        if (auto* label = Switch->get<pt::Label>()) label->text = words;
}
