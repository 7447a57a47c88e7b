/*
 * Counts the chosen minutes down and, at zero, takes one mixer level from full through fading to
 * silent, then through waking back to full. The countdown and the level are separate, so a new
 * time can run while the sound is still coming back. Both Set and a fresh input leave the faded
 * states through wake, and setLevel keeps levelDb_ equal to what was last sent, which the ramp
 * builds on.
 */
#include "table/SleepTimer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/NullSafe.h"
#include "platform/Scene.h"
#include "state/DataManager.h"
#include "text/SoundscapeTexts.h"

namespace {
constexpr double kSilentDb = -80;
// The opening's ramp: from -30 dB, 1 dB every 0.05 s.
constexpr double kWakeFromDb = -30, kWakeDbPerSecond = 20;
const pt::Rgba kChosen{1.0f, 0.86f, 0.55f, 1}, kOther{1, 1, 1, 1};
}  // namespace

void SleepTimer::Set(int minutes) {
    if (std::find(kChoices.begin(), kChoices.end(), minutes) == kChoices.end()) return;
    chosen_ = minutes;
    // With 0 minutes the countdown in update is skipped, so switching off never starts a fade.
    left_ = minutes * 60.0;
    if (level_ == Level::Fading || level_ == Level::Silent) wake();
    showCaptions();
    showTime();
}

void SleepTimer::onShow() {
    showCaptions();
    showTime();
}

void SleepTimer::update(float dt) {
    // It lives the whole run: a language picked since then is taken here.
    if (DataManager::Instance().gameData().Language != captionsIn_) showCaptions();
    pt::Scene* s = scene();
    const uint64_t inputs = s ? s->inputCount() : 0;
    const bool touched = inputs != inputsSeen_;
    // Taken every frame, even at full level, so a touch from before the fade does not count as a
    // new one.
    inputsSeen_ = inputs;

    if (left_ > 0) {
        left_ = std::max(0.0, left_ - dt);
        if (left_ == 0) {
            // The choice falls back to 0, so the captions mark "off" once the time has run out.
            chosen_ = 0;
            level_ = Level::Fading;
            fading_ = 0;
            showCaptions();
        }
    }
    switch (level_) {
        case Level::Full: break;
        case Level::Fading:
            if (touched) {
                wake();
                break;
            }
            // Even in loudness: the gain falls in a straight line to nothing.
            fading_ += dt;
            if (fading_ >= kFadeSeconds) {
                level_ = Level::Silent;
                setLevel(kSilentDb);
            } else {
                // Halfway, at 15 s, the gain is 0.5, about -6 dB. The branch above keeps the
                // logarithm away from a gain of 0.
                setLevel(std::max(kSilentDb, 20 * std::log10(1 - fading_ / kFadeSeconds)));
            }
            break;
        case Level::Silent:
            if (touched) wake();
            break;
        case Level::Waking:
            if (levelDb_ + kWakeDbPerSecond * dt >= 0) {
                level_ = Level::Full;
                setLevel(0);
            } else {
                setLevel(levelDb_ + kWakeDbPerSecond * dt);
            }
            break;
    }
    showTime();
}

// Starts from whichever is louder, so an interrupted fade never drops first: from -6 dB the ramp
// takes 0.3 s, from silence it jumps to -30 dB and takes 1.5 s.
void SleepTimer::wake() {
    level_ = Level::Waking;
    setLevel(std::max(levelDb_, kWakeFromDb));
}

void SleepTimer::setLevel(double dB) {
    levelDb_ = dB;
    if (Audio) Audio->setFloat("SleepVol", float(dB));
}

void SleepTimer::showTime() {
    // Rounded up, so the last part of a second still reads "0:01" and the text goes blank only at
    // 0. The initial shownSecond_ of -1 matches no time, which makes the first call write.
    const int second = int(std::ceil(left_));
    if (second == shownSecond_) return;
    shownSecond_ = second;
    char text[16] = "";
    if (second > 0) std::snprintf(text, sizeof text, "%d:%02d", second / 60, second % 60);
    pt::setText(Remaining, text);
    if (TableRemaining) {
        TableRemaining->setActive(second > 0);
        if (auto* label = TableRemaining->get<pt::Label>()) label->text = text;
    }
}

void SleepTimer::showCaptions() {
    const std::string& lang = DataManager::Instance().gameData().Language;
    captionsIn_ = lang;
    for (size_t i = 0; i < kChoices.size(); ++i) {
        pt::Object* choice = Choices[i];
        if (!choice) continue;
        if (auto* image = choice->get<pt::Image>())
            image->color = kChoices[i] == chosen_ ? kChosen : kOther;
        auto* label = choice->get<pt::Label>();
        const char* words =
            kChoices[i] == 0 ? text::kSleepOff.in(lang) : text::kSleepMinutes.in(lang);
        if (!label || !words) continue;
        label->text = kChoices[i] == 0 ? words : std::to_string(kChoices[i]) + words;
    }
}
