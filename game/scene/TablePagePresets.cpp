// The edit mode's presets: each caption becomes the control that restores its
// table, with the stored stage as a badge and a save control beside it; a
// question before one is replaced, and a short line that says what happened;
// the dice that put up a random table.
#include <string>

#include "platform/Keys.h"
#include "scene/TablePageParts.h"
#include "table/MainManager.h"
#include "table/Presets.h"

using namespace table_layout;

namespace {
const pt::Vec2 kScreen{1080, 1920};
constexpr int kQuestionOrder = -4;  // over the edit mode's panels
}  // namespace

namespace table_layout {

void buildTablePresets(pt::Scene& scene, pt::Object* main, MainManager& table) {
    pt::Object* edit = main->child("Edit");
    if (!edit) return;
    auto* presets = edit->add<Presets>();
    presets->Main = main;
    presets->Volume = main->child("Volume");

    for (int n = 1; n <= 3; ++n) {
        pt::Object* entry = edit->child("Preset" + std::to_string(n));
        if (!entry) continue;
        pt::Button* restore = entry->add<pt::Button>();
        restore->bind("Presets.Restore(" + std::to_string(n) + ")",
                      [presets, n](pt::Object&) { presets->Restore(n); });
        bindEffect(restore, table.SE, "set");
        pt::Object* stage = placed(entry, "Stage", {-92, 0}, {60, 60}, false);
        picture(scene, stage, "");
        caption(placed(entry, "Empty", {0, -30}, {180, 28}, false), "", 22, kPillInk);
        pt::Button* save = iconButton(scene, entry, "Save", {96, -46}, 64, "IconSave");
        save->bind("Presets.Store(" + std::to_string(n) + ")",
                   [presets, n](pt::Object&) { presets->Store(n); });
        bindEffect(save, table.SE, "click");
        presets->Entries[size_t(n - 1)] = entry;
    }

    // A random table, beside CLEAR All in the bottom row.
    pt::Button* dice = iconButton(scene, edit, "Random", {260, -890}, 110, "IconDice");
    dice->bind("Presets.RandomTable()", [presets](pt::Object&) { presets->RandomTable(); });
    bindEffect(dice, table.SE, "set");

    // A note on a pill of its own: the edit mode's shade behind it is too dark for words.
    pt::Object* message = placed(edit, "PresetMessage", {90, 580}, {760, 64}, false);
    presets->Message = pillCaption(scene, message, "", 30);
    message->add<pt::LeftOutOfCaptures>();

    pt::Object* question = placed(edit, "PresetQuestion", {0, 0}, kScreen, false);
    question->add<pt::Canvas>()->order = kQuestionOrder;
    question->add<pt::Popup>();
    picture(scene, placed(question, "Dim", {0, 0}, kScreen), "Dim")->takesTaps = true;
    pt::Object* window = placed(question, "Window", {0, 0}, {820, 520});
    picture(scene, window, "Panel");
    caption(placed(window, "Text", {0, 90}, {700, 200}), "", 40);
    presets->Confirm = question;
    pt::Button* yes = pillButton(scene, window, "Yes", {-170, -150}, {300, 110}, "", 36);
    yes->bind("Presets.ConfirmStore()", [presets](pt::Object&) { presets->ConfirmStore(); });
    bindEffect(yes, table.SE, "set");
    pt::Button* no = pillButton(scene, window, "No", {170, -150}, {300, 110}, "", 36);
    no->bind("Presets.CancelStore()", [presets](pt::Object&) { presets->CancelStore(); });
    no->object()->add<pt::BackControl>();
    bindEffect(no, table.SE, "click");
}

}  // namespace table_layout
