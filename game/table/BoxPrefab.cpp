/*
 * Puts the item of a chosen list entry on the table by way of the record. takeback returns the old
 * item to stock, Select takes the new one out and writes its slot, and Done empties the list,
 * tells MainManager which slot changed and saves. SelectSlot must already match the entry's kind,
 * as EditMode::CallList arranges: stage and music go to fixed slots, while takeback returns
 * whatever stands at SelectSlot.
 */
#include "table/BoxPrefab.h"

#include "platform/NullSafe.h"
#include "platform/Scene.h"
#include "state/DataManager.h"
#include "state/ItemCode.h"
#include "table/EditMode.h"
#include "table/MainManager.h"
#include "table/Stock.h"

namespace {
// Entry, content, scroll view, frame, window: the panel is the fifth ancestor up.
constexpr int kPanelGenerations = 5;
constexpr int kStagePosition = 7, kMusicPosition = 8;
}  // namespace

void BoxPrefab::onShow() {
    MyParent = object();
    for (int up = 0; up < kPanelGenerations && MyParent; ++up) MyParent = MyParent->parent();
    if (pt::Scene* s = scene()) {
        EditMode = s->findWithTag("Edit");
        Main = s->findWithTag("Main");
    }
    myname = object()->name;
}

void BoxPrefab::takeback() {
    GameData& data = DataManager::Instance().gameData();
    const int p = data.SelectSlot;
    if (p >= 1 && p <= kMusicPosition) {
        const std::string c = data.Slot[size_t(p)];
        // D00 and C99 mark an empty place, with nothing to return. This must come before Select,
        // which overwrites the slot and with it the old code.
        if (c != "D00" && c != "C99") putBack(data, c);
    }
    Select();
}

void BoxPrefab::Select() {
    GameData& data = DataManager::Instance().gameData();
    const int p = data.SelectSlot;
    const std::string e = myname;
    // A code without a number is neither counted nor placed.
    if (itemNumber(e)) {
        takeOut(data, e);
        switch (itemKind(e)) {
            case kStage:
                data.Slot[kStagePosition] = e;
                Slotnum = "B";
                break;
            case kMusic:
                data.Slot[kMusicPosition] = e;
                Slotnum = "C";
                break;
            case kFigurine:
                if (p >= 1 && p <= 6) {
                    data.Slot[size_t(p)] = e;
                    Slotnum = "D" + std::to_string(p);
                }
                break;
            default: break;
        }
    }
    Done();
}

void BoxPrefab::Done() {
    // Emptying the list destroys this entry too: take what is needed first.
    pt::Object* panel = MyParent;
    pt::Object* table = Main;
    const std::string slotnum = Slotnum;
    // The member EditMode hides the class of the same name, hence the leading :: on the type.
    if (auto* edit = EditMode ? EditMode->get<::EditMode>() : nullptr) edit->ExitList();
    pt::setActive(panel, false);
    if (auto* manager = table ? table->get<MainManager>() : nullptr) manager->SetSlot(slotnum);
    DataManager::Instance().SaveGameData();
}
