#pragma once
// The edit mode's presets: a tap on a stored preset puts its table back; the save
// control beside each stores the table there, asking first when that would
// replace one. The dice beside them put a random table up the same way. Only taps, so that a
// keyboard reaches all of it.
#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Ui.h"
#include "table/PresetStore.h"

class Presets : public pt::ComponentOf<Presets> {
public:
    pt::Object* Main = nullptr;    // the table, with MainManager
    pt::Object* Volume = nullptr;  // the volume panel's object, with AudioController
    // Each preset's control, with a child "Stage" whose Image shows the stored stage and a
    // child "Empty" whose Label says that nothing is stored.
    std::array<pt::Object*, 3> Entries{};
    pt::Object* Confirm =
        nullptr;  // the replace question: "Window/Text", "Window/Yes", "Window/No" carry Labels
    pt::Label* Message = nullptr;  // a short line under the presets, gone after a few seconds

    // 1 to 3; any other number does nothing.
    void Restore(int n);
    // A random stage, music and figurines from what the player holds, drawn from
    // the game's random source (so a script's seed replays it).
    void RandomTable();
    void Store(int n);
    void ConfirmStore();
    void CancelStore();

    // The notes of empty presets in lang, as the edit mode's captions change while it is on.
    void setlanguage(const std::string& lang);

    void onCreate() override;
    void onShow() override;

private:
    std::string path() const;
    // Puts the table on the record's table, shows it and saves; returns how many items were
    // missing.
    int apply(const Preset& table);
    void storeAt(int n);
    void showEntries();
    void say(const std::string& line);
    pt::Sequence hideMessage(int serial);

    PresetSlots presets_;
    int asking_ = 0;
    int messageSerial_ = 0;
};
