// The table's edit mode: the edit button, a marker and a flip control on each
// place, the stage and music controls, CLEAR All, the preset captions and the
// list panel with its entry template.
#include <memory>
#include <string>

#include "platform/Keys.h"
#include "scene/TablePageParts.h"
#include "table/BoxPrefab.h"
#include "table/EditMode.h"
#include "table/MainManager.h"
#include "text/Scripts.h"

using namespace table_layout;

namespace {

const pt::Vec2 kScreen{1080, 1920};
// The list panel and the volume panel come over the shell's buttons (order -10).
constexpr int kPanelOrder = -5;
const pt::Vec2 kEntrySize{860, 200};
constexpr float kTopRowY = 668;

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// An entry: the item's picture, its pack, number and name, and its count.
std::shared_ptr<const pt::Object> entryTemplate(pt::Scene& scene) {
    auto entry = std::make_shared<pt::Object>("Entry");
    entry->size = kEntrySize;
    picture(scene, entry.get(), "ListEntry");
    entry->add<BoxPrefab>();
    entry->add<pt::Button>()->bind("BoxPrefab.takeback()", [](pt::Object& self) {
        if (auto* box = self.get<BoxPrefab>()) box->takeback();
    });
    placed(entry.get(), "ItemImg", {-322, 6}, {150, 150})->add<pt::Image>()->preserveAspect = true;
    auto* pack = caption(placed(entry.get(), "PackTitle", {90, 50}, {560, 50}), "", 30, kSubInk);
    pack->align = pt::Align::Left;
    pack->wrap = false;
    auto* name = caption(placed(entry.get(), "ItemName", {90, -6}, {560, 70}), "", 44);
    name->align = pt::Align::Left;
    name->bold = true;
    name->wrap = false;
    auto* count = caption(placed(entry.get(), "ItemQ", {330, -62}, {140, 50}), "", 34);
    count->align = pt::Align::Right;
    count->wrap = false;
    count->shrinkToFit = true;  // up to "X999999"
    return entry;
}

// The list panel. An entry's fifth ancestor must be the panel itself:
// entry, Content, Scroll, Items, Window, EditList.
void buildListPanel(pt::Scene& scene, pt::Object* editObject, EditMode& edit, pt::Object* sound) {
    pt::Object* panel = placed(editObject, "EditList", {0, 0}, kScreen, false);
    panel->add<pt::Canvas>()->order = kPanelOrder;
    panel->add<pt::Popup>();
    picture(scene, placed(panel, "Dim", {0, 0}, kScreen), "Dim")->takesTaps = true;
    pt::Object* window = placed(panel, "Window", {0, 0}, {960, 1500});
    picture(scene, window, "Panel");

    edit.ScrollTitle =
        caption(placed(window, "Title", {-40, 640}, {640, 100}), Scripts::Kor_ScrollTitle, 56);
    edit.ScrollTitle->bold = true;
    pt::Button* close = iconButton(scene, window, "Close", {385, 640}, 110, "IconClose");
    close->bind("EditMode.ExitList()", [e = &edit](pt::Object&) { e->ExitList(); });
    bindSetActive(close, panel, false);
    close->object()->add<pt::BackControl>();
    bindEffect(close, sound, "click");

    pt::Object* items = placed(window, "Items", {0, 10}, {880, 1120});
    pt::Object* scroll = placed(items, "Scroll", {0, 0}, {880, 1120});
    pt::Object* content = placed(scroll, "Content", {0, 0}, {880, 0});
    auto* grid = content->add<pt::GridLayout>();
    grid->cell = kEntrySize;
    grid->spacing = {0, 14};
    grid->padding = 10;
    scroll->add<pt::ScrollView>()->content = content;

    pt::Object* none = placed(window, "NoItem", {0, 10}, {700, 120}, false);
    caption(none, Scripts::Kor_Noitem, 48, {0.62f, 0.5f, 0.55f, 1});

    pt::Button* take =
        pillButton(scene, window, "Delete", {0, -640}, {360, 110}, Scripts::Kor_delete, 44);
    take->bind("EditMode.GetBack()", [e = &edit](pt::Object&) { e->GetBack(); });

    edit.Content = content;
    edit.EditScroll = panel;
    edit.deleteButton = take->object();
    edit.DeleteText = take->object()->get<pt::Label>();
    edit.noitem = none;
    edit.setList(content, entryTemplate(scene));
}

// A control that opens the list for a table position: fill it, then show it.
void bindOpenList(pt::Button* button, EditMode& edit, const std::string& position,
                  pt::Object* sound) {
    button->bind("EditMode.CallList(" + quoted(position) + ")",
                 [e = &edit, position](pt::Object&) { e->CallList(position); });
    bindSetActive(button, edit.EditScroll, true);
    bindEffect(button, sound, "slide3");
}

}  // namespace

namespace table_layout {

void buildTableEditMode(pt::Scene& scene, pt::Object* main, MainManager& table, pt::Object* shell) {
    pt::Object* editObject = placed(main, "Edit", {0, 0}, kScreen, false);
    editObject->tag = "Edit";
    auto* edit = editObject->add<EditMode>();
    table.EditMode = editObject;
    edit->TitleUI = shell;
    edit->Main = main;
    edit->Slot1pos = table.Slot1pos;
    edit->Slot2pos = table.Slot2pos;
    edit->Slot3pos = table.Slot3pos;
    edit->Slot4pos = table.Slot4pos;
    edit->Slot5pos = table.Slot5pos;
    edit->Slot6pos = table.Slot6pos;

    // The table dims a little so the markers stand out (an untinted picture: the
    // software renderer blends it at full speed).
    picture(scene, placed(editObject, "Shade", {0, 0}, kScreen), "Dim");
    // Filled first: the markers and controls below open it.
    buildListPanel(scene, editObject, *edit, table.SE);

    pt::Object** markers[6] = {&table.Slot1edit, &table.Slot2edit, &table.Slot3edit,
                               &table.Slot4edit, &table.Slot5edit, &table.Slot6edit};
    for (int n = 1; n <= 6; ++n) {
        const std::string number = std::to_string(n);
        pt::Object* marker = placed(editObject, "Slot" + number + "edit", {0, 0}, {300, 300});
        picture(scene, marker, "EditMarker");
        bindOpenList(marker->add<pt::Button>(), *edit, "D" + number, table.SE);
        // Under the figurine's base, so it stays on screen at every stage's edge places.
        pt::Button* flip = iconButton(scene, marker, "Flip", {0, -150}, 88, "IconFlip");
        const std::string which = "slot" + number;
        flip->bind("EditMode.turnitem(" + quoted(which) + ")",
                   [e = edit, which](pt::Object&) { e->turnitem(which); });
        bindEffect(flip, table.SE, "cardflip");
        *markers[n - 1] = marker;
    }

    // The edit mode's top row stands under the shell's coins and navigation buttons.
    bindOpenList(iconButton(scene, editObject, "StageButton", {-440, kTopRowY}, 130, "IconStage"),
                 *edit, "B", table.SE);
    // Over the music's cover on the player.
    const pt::Vec2 cover = {table.SlotM->position.x - 204, table.SlotM->position.y + 12};
    bindOpenList(iconButton(scene, editObject, "MusicButton", cover, 150, "IconMusic"), *edit, "C",
                 table.SE);

    pt::Button* clearAll = pillButton(scene, editObject, "ClearAll", {40, -890}, {300, 100},
                                      Scripts::Kor_deleteAll, 36);
    clearAll->bind("EditMode.GetBackAll()", [e = edit](pt::Object&) { e->GetBackAll(); });
    edit->DeleteAllText = clearAll->object()->get<pt::Label>();

    // After the edit mode, so that its shade leaves the way out bright. The
    // caption is a new game's until the shell or the edit mode sets it by language.
    pt::Button* editButton = pillButton(scene, main, "EditButton", {-370, -880}, {300, 110},
                                        Scripts::Kor_EditButton1, 34);
    editButton->bind("MainManager.Edit()", [t = &table](pt::Object&) { t->Edit(); });
    bindEffect(editButton, table.SE, "click");
    edit->EditButton = editButton->object()->get<pt::Label>();
    // Two of its captions take two lines: set close, they stay inside the pill.
    edit->EditButton->lineSpacing = 0.82f;

    // The three presets' captions; their controls come with the presets' own builder.
    const char* presets[3] = {Scripts::Kor_preset1, Scripts::Kor_preset2, Scripts::Kor_preset3};
    pt::Label** presetLabels[3] = {&edit->Preset1text, &edit->Preset2text, &edit->Preset3text};
    for (int i = 0; i < 3; ++i) {
        pt::Object* preset = placed(editObject, "Preset" + std::to_string(i + 1),
                                    {-150.0f + 240 * i, kTopRowY}, {220, 116});
        *presetLabels[i] = pillCaption(scene, preset, presets[i], 30);
    }
}

}  // namespace table_layout
