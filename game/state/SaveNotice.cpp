/*
 * Shows a brief note whenever the count of failed saves changes; failures from before onCreate
 * raise none.
 */
#include "state/SaveNotice.h"

#include "platform/Object.h"
#include "state/DataManager.h"
#include "text/StorageTexts.h"

void SaveNotice::onCreate() {
    seen_ = DataManager::failedSaves();
    if (Words) Words->object()->setActive(false);
}

void SaveNotice::update(float) {
    const int failed = DataManager::failedSaves();
    if (failed == seen_ || !Words) return;
    seen_ = failed;
    const char* words = text::kGameNotSaved.in(DataManager::Instance().gameData().Language);
    Words->text = words ? words : text::kGameNotSaved.Kor;
    Words->object()->setActive(true);
    hideLater(++serial_);
}

pt::Sequence SaveNotice::hideLater(int serial) {
    co_await pt::wait(kSeconds);
    // A second failure 2 s in makes serial_ 2, so the first wait, holding 1, leaves the newer note
    // up.
    if (serial == serial_ && Words) Words->object()->setActive(false);
}
