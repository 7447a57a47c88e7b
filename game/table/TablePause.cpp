/*
 * Toggle, Pause and Resume only set the flag and the display; update then moves the gain towards
 * it and sends it to the mixer. A change of mind in mid-fade therefore goes on from the current
 * gain without a jump.
 */
#include "table/TablePause.h"

#include <algorithm>
#include <cmath>

#include "platform/Scene.h"
#include "state/DataManager.h"
#include "text/SoundscapeTexts.h"

namespace {
constexpr double kSilentDb = -80;
}

void TablePause::Toggle() {
    paused_ ? Resume() : Pause();
}

void TablePause::Pause() {
    paused_ = true;
    show();
}

void TablePause::Resume() {
    paused_ = false;
    show();
}

void TablePause::onShow() {
    show();
}

void TablePause::update(float dt) {
    // Even in loudness both ways: the gain moves in a straight line.
    const double target = paused_ ? 0 : 1;
    // The exact comparison works because the clamps below land on 0 or 1 precisely; after that the
    // mixer is left alone. Paused for 0.4 s, the gain is 0.6, about -4.4 dB, and resuming takes
    // 0.4 s.
    if (gain_ != target) {
        const double step = dt / kFadeSeconds;
        gain_ = paused_ ? std::max(0.0, gain_ - step) : std::min(1.0, gain_ + step);
        if (Audio)
            Audio->setFloat("PauseVol", gain_ > 0
                                            ? float(std::max(kSilentDb, 20 * std::log10(gain_)))
                                            : kSilentDb);
    }
    if (DataManager::Instance().gameData().Language != shownLanguage_) show();
}

void TablePause::show() {
    const std::string& lang = DataManager::Instance().gameData().Language;
    shownLanguage_ = lang;
    if (Icon && scene())
        Icon->sprite = scene()->resources().sprite(paused_ ? "IconPlay" : "IconPause");
    if (State) {
        State->setActive(paused_);
        if (auto* label = State->get<pt::Label>(); label && text::kPaused.in(lang))
            label->text = text::kPaused.in(lang);
    }
}
