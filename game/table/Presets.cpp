/*
 * Moves table records between three numbered slots, the live game data and a file. Storing goes
 * through storeAt, at once for an empty slot or by way of ConfirmStore for a filled one, with
 * asking_ holding the slot number in between. Restoring and the random draw both end in apply,
 * which changes the game data first, then makes the table and the sliders follow, then saves.
 * Callers count slots from 1, while presets_ and Entries are indexed from 0.
 */
#include "table/Presets.h"

#include "platform/NullSafe.h"
#include "platform/Scene.h"
#include "state/DataManager.h"
#include "table/AudioController.h"
#include "table/MainManager.h"
#include "table/RandomTable.h"
#include "text/SoundscapeTexts.h"
#include "text/StorageTexts.h"

namespace {
constexpr double kMessageSeconds = 3;
// An empty preset is dimmed, not so far that its words stop reading over the edit mode's shade.
const pt::Rgba kStored{1, 1, 1, 1}, kEmpty{1, 1, 1, 0.8f};

const std::string& language() {
    return DataManager::Instance().gameData().Language;
}

// The default language is read anew at each call, so callers that leave it out follow a change of
// language.
void setText(pt::Label* label, const text::Said& said, const std::string& lang = language()) {
    if (const char* words = said.in(lang)) pt::setText(label, words);
}
}  // namespace

std::string Presets::path() const {
    return presetsPath(DataManager::folders().data);
}

void Presets::onCreate() {
    // With an empty path nothing is loaded, and storeAt counts a store as done without writing, so
    // it lasts only for this run.
    if (!path().empty()) presets_ = loadPresets(path());
    pt::setActive(Confirm, false);
    if (Message) Message->object()->setActive(false);
}

void Presets::onShow() {
    showEntries();
}

void Presets::setlanguage(const std::string& lang) {
    for (pt::Object* entry : Entries)
        if (pt::Object* empty = entry ? entry->child("Empty") : nullptr)
            setText(empty->get<pt::Label>(), text::kPresetEmpty, lang);
}

void Presets::Restore(int n) {
    if (n < 1 || n > 3 || !presets_[size_t(n - 1)]) return;
    const int missing = apply(*presets_[size_t(n - 1)]);
    if (missing > 0) {
        if (const char* words = text::kPresetMissing.in(language()))
            say(words + std::to_string(missing));
    }
}

void Presets::RandomTable() {
    if (scene()) apply(randomTable(DataManager::Instance().gameData(), scene()->random()));
}

int Presets::apply(const Preset& table) {
    GameData& data = DataManager::Instance().gameData();
    const int missing = restorePreset(data, table);
    if (auto* shown = Main ? Main->get<MainManager>() : nullptr) {
        shown->refresh();
        for (int n = 1; n <= 6; ++n) shown->SetSlot("D" + std::to_string(n));
        shown->turnsetting();
    }
    // The levels as a player's moves of their sliders would set them.
    if (auto* levels = Volume ? Volume->get<AudioController>() : nullptr) {
        const std::array<pt::Slider*, 8> sliders = {levels->D1volS, levels->D2volS, levels->D3volS,
                                                    levels->D4volS, levels->D5volS, levels->D6volS,
                                                    levels->BvolS,  levels->CvolS};
        // A copy, so the loop still reads the restored levels if moving a slider writes to
        // SlotVol. Levels start at 1 and sliders at 0: D1volS takes wanted[1], BvolS wanted[7] and
        // CvolS wanted[8].
        const std::array<float, 9> wanted = data.SlotVol;
        for (size_t i = 0; i < sliders.size(); ++i)
            if (sliders[i]) sliders[i]->setValue(wanted[i + 1], true);
    }
    // Saved after the sliders are set, so whatever they change in the record reaches the file too.
    DataManager::Instance().SaveGameData();
    return missing;
}

void Presets::Store(int n) {
    if (n < 1 || n > 3) return;
    if (!presets_[size_t(n - 1)]) return storeAt(n);
    asking_ = n;
    if (!Confirm) return;
    auto labelAt = [&](const char* path) {
        pt::Object* o = Confirm->find(path);
        return o ? o->get<pt::Label>() : nullptr;
    };
    setText(labelAt("Window/Text"), text::kPresetReplace);
    setText(labelAt("Window/Yes"), text::kPresetYes);
    setText(labelAt("Window/No"), text::kPresetNo);
    Confirm->setActive(true);
}

// An asking_ of 0 means no question is open. CancelStore resets it after the store, so a second
// confirmation stores nothing.
void Presets::ConfirmStore() {
    if (asking_ != 0) storeAt(asking_);
    CancelStore();
}

void Presets::CancelStore() {
    asking_ = 0;
    pt::setActive(Confirm, false);
}

void Presets::storeAt(int n) {
    // savePresets writes all the slots together, so the new record has to be in place before the
    // call; the old one is kept to put back if writing fails.
    const std::optional<Preset> before = presets_[size_t(n - 1)];
    presets_[size_t(n - 1)] = presetOf(DataManager::Instance().gameData());
    // What the entries show is what the file holds: a preset that was not written is not stored.
    const bool stored = path().empty() || savePresets(path(), presets_);
    if (!stored) presets_[size_t(n - 1)] = before;
    showEntries();
    if (const char* words = (stored ? text::kPresetSaved : text::kPresetNotSaved).in(language()))
        say(words);
}

void Presets::showEntries() {
    for (size_t i = 0; i < 3; ++i) {
        pt::Object* entry = Entries[i];
        if (!entry) continue;
        const auto& preset = presets_[i];
        if (auto* image = entry->get<pt::Image>()) image->color = preset ? kStored : kEmpty;
        if (pt::Object* empty = entry->child("Empty")) {
            empty->setActive(!preset);
            setText(empty->get<pt::Label>(), text::kPresetEmpty);
        }
        if (pt::Object* stage = entry->child("Stage")) {
            stage->setActive(preset.has_value());
            // The sprite is named after the stage code in place 7: "B05" shows "B05v".
            if (auto* picture = stage->get<pt::Image>(); picture && preset && scene())
                picture->sprite = scene()->resources().sprite(preset->Slot[7] + "v");
        }
    }
}

void Presets::say(const std::string& line) {
    if (!Message) return;
    Message->text = line;
    Message->object()->setActive(true);
    hideMessage(++messageSerial_);
}

// Hides the message only if no newer one came meanwhile. With lines said at 0 s and 2 s, the first
// wait ends at 3 s, finds a newer serial and leaves the label alone; the second hides it at 5 s.
pt::Sequence Presets::hideMessage(int serial) {
    co_await pt::wait(kMessageSeconds);
    if (serial == messageSerial_ && Message) Message->object()->setActive(false);
}
