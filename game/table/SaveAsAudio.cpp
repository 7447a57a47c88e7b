#include "table/SaveAsAudio.h"

#include "platform/Scene.h"
#include "state/DataManager.h"
#include "state/SaveFile.h"
#include "text/SoundscapeTexts.h"

namespace {
constexpr double kStatusSeconds = 4;

void say(pt::Label* label, const text::Said& said) {
    const char* words = said.in(DataManager::Instance().gameData().Language);
    if (label && words) label->text = words;
}
}  // namespace

void SaveAsAudio::Save() {
    pt::Scene* s = scene();
    if (saving_ || !s) return;
    saving_ = true;
    ++serial_;
    say(Status, text::kAudioSaving);
    // The record in memory, not the file: the sliders' levels reach the file
    // only with the next save, and the table is saved as it sounds now.
    s->app().saveSoundscape(kMinutes, toSaveText(DataManager::Instance().gameData()),
                            [this](const std::string& path) { done(!path.empty()); });
}

void SaveAsAudio::done(bool saved) {
    saving_ = false;
    say(Status, saved ? text::kAudioSaved : text::kAudioNotSaved);
    clearStatus(++serial_);
}

pt::Sequence SaveAsAudio::clearStatus(int serial) {
    co_await pt::wait(kStatusSeconds);
    if (serial == serial_ && Status) Status->text.clear();
}
