/*
 * Runs the table's edit mode: picking a place, listing the stock that fits it, and taking items
 * back. CallList turns a slot name into a position and builds the entries; it keeps the position
 * twice, in Selected for GetBack and in the record's SelectSlot for BoxPrefab. GetBack and
 * GetBackAll change the record's slots and stock first, then have MainManager show the result,
 * then save. ExitList has to empty the list before the next CallList, which only adds entries.
 */
#include "table/EditMode.h"

#include <algorithm>

#include "platform/NullSafe.h"
#include "platform/Scene.h"
#include "state/DataManager.h"
#include "table/MainManager.h"
#include "table/Presets.h"
#include "table/Stock.h"
#include "text/LabelText.h"
#include "text/Scripts.h"

namespace {

constexpr int kStagePosition = 7, kMusicPosition = 8;

using text::setIn;

// Takes the label on the object itself, else the first one on a direct child; deeper descendants
// are not searched. Null in gives null out.
pt::Label* labelOf(pt::Object* o) {
    if (!o) return nullptr;
    if (auto* label = o->get<pt::Label>()) return label;
    for (auto& child : o->children())
        if (auto* label = child->get<pt::Label>()) return label;
    return nullptr;
}

const std::string& recordLanguage() {
    return DataManager::Instance().gameData().Language;
}

// The figurine position of "D1" to "D6"; none for any other text.
std::optional<int> figurinePosition(const std::string& slot, const char* prefix) {
    // The prefix lets one loop serve two spellings: "D3" with prefix "D" and "slot3" with prefix
    // "slot" both give 3, while "D7" gives none.
    for (int n = 1; n <= 6; ++n)
        if (slot == prefix + std::to_string(n)) return n;
    return std::nullopt;
}

}  // namespace

void EditMode::setList(pt::Object* content, std::shared_ptr<const pt::Object> entry) {
    scrollViewContent = content;
    entryTemplate = std::move(entry);
}

pt::Object* EditMode::place(int n) const {
    // Positions count from 1 and the array from 0, so place(1) is Slot1pos; the stage (7) and the
    // music (8) have no object here and give null.
    pt::Object* const places[6] = {Slot1pos, Slot2pos, Slot3pos, Slot4pos, Slot5pos, Slot6pos};
    return n >= 1 && n <= 6 ? places[n - 1] : nullptr;
}

void EditMode::onShow() {
    setActive(Camera, false);
    setActive(EditScroll, false);
    setlanguage(recordLanguage());
}

void EditMode::onHide() {
    setActive(Camera, true);
    // setlanguage gives this button its second wording while edit mode is shown; leaving puts the
    // first one back.
    setIn(EditButton, recordLanguage(),
          {Scripts::Kor_EditButton1, Scripts::Eng_EditButton1, Scripts::Jpn_EditButton1});
    DataManager::Instance().SaveGameData();
}

void EditMode::setlanguage(const std::string& lang) {
    setIn(DeleteAllText, lang,
          {Scripts::Kor_deleteAll, Scripts::Eng_deleteAll, Scripts::Jpn_deleteAll});
    setIn(Preset1text, lang, {Scripts::Kor_preset1, Scripts::Eng_preset1, Scripts::Jpn_preset1});
    setIn(Preset2text, lang, {Scripts::Kor_preset2, Scripts::Eng_preset2, Scripts::Jpn_preset2});
    setIn(Preset3text, lang, {Scripts::Kor_preset3, Scripts::Eng_preset3, Scripts::Jpn_preset3});
    setIn(EditButton, lang,
          {Scripts::Kor_EditButton2, Scripts::Eng_EditButton2, Scripts::Jpn_EditButton2});
    if (auto* presets = object() ? object()->get<Presets>() : nullptr) presets->setlanguage(lang);
}

void EditMode::CallList(const std::string& slot) {
    GameData& data = DataManager::Instance().gameData();
    std::optional<int> figurine = figurinePosition(slot, "D");
    // An unknown slot name matches none of these three tests, so Selected keeps its earlier
    // position.
    if (slot == "B") Selected = kStagePosition;
    if (slot == "C") Selected = kMusicPosition;
    if (figurine) Selected = *figurine;

    const std::string& lang = data.Language;
    setIn(DeleteText, lang, {Scripts::Kor_delete, Scripts::Eng_delete, Scripts::Jpn_delete});
    setIn(ScrollTitle, lang,
          {Scripts::Kor_ScrollTitle, Scripts::Eng_ScrollTitle, Scripts::Jpn_ScrollTitle});
    setIn(labelOf(noitem), lang, {Scripts::Kor_Noitem, Scripts::Eng_Noitem, Scripts::Jpn_Noitem});

    // The lists stay sorted and are saved so with the record.
    std::sort(data.BItemList.begin(), data.BItemList.end());
    std::sort(data.CItemList.begin(), data.CItemList.end());
    std::sort(data.DItemList.begin(), data.DItemList.end());

    const std::vector<std::string>* list = nullptr;
    const std::array<int, 99>* counts = nullptr;
    if (slot == "B") {
        // The stage can be exchanged but not removed, so its list offers no delete button; GetBack
        // likewise leaves position 7 as it is.
        setActive(deleteButton, false);
        data.SelectSlot = kStagePosition;
        list = &data.BItemList;
        counts = &data.Blist;
    } else if (slot == "C") {
        setActive(deleteButton, true);
        data.SelectSlot = kMusicPosition;
        list = &data.CItemList;
        counts = &data.Clist;
    } else if (figurine) {
        setActive(deleteButton, true);
        data.SelectSlot = *figurine;
        list = &data.DItemList;
        counts = &data.Dlist;
    } else {
        // For an unknown name the texts are set and the lists sorted by now, but SelectSlot is
        // unchanged and no entry is built.
        return;
    }

    // A copy of the sorted list, so later changes to the record's stock do not reach ItemList
    // until the next call.
    ItemList = *list;
    maxlist = int(ItemList.size());
    for (const std::string& code : ItemList)
        // A code without a number has no count to show and nothing to place.
        if (auto n = stockIndex(code)) addEntry(code, (*counts)[size_t(*n)]);
    setActive(noitem, ItemList.empty());
}

// Does nothing until setList has supplied both the template and the content object. Parts the
// template lacks are skipped, so an entry may show less but still gets its code as its name, which
// BoxPrefab needs to know its item.
void EditMode::addEntry(const std::string& code, int count) {
    if (!entryTemplate || !scrollViewContent) return;
    pt::Object* entry = pt::instantiate(*entryTemplate, scrollViewContent);
    auto* scripts = TitleUI ? TitleUI->get<Scripts>() : nullptr;
    if (auto* pack = labelOf(entry->child("PackTitle")); pack && scripts)
        pack->text = scripts->PackName(code);
    // Characters 1 and 2 of the code are its number: "B07" with a count of 2 shows "07 " and the
    // item's name here, and "X2" below.
    if (auto* name = labelOf(entry->child("ItemName")); name && scripts)
        name->text = code.substr(1, 2) + " " + scripts->ItemName(code);
    if (auto* quantity = labelOf(entry->child("ItemQ")))
        quantity->text = "X" + std::to_string(count);
    if (pt::Object* picture = entry->child("ItemImg"))
        if (auto* image = picture->get<pt::Image>(); image && scene())
            image->sprite = scene()->resources().sprite(code + "v");
    // The entry takes its item from its name.
    entry->name = code;
}

void EditMode::ExitList() {
    if (!scrollViewContent) return;
    // Goes from the last child to the first, so a child that leaves the list on destruction does
    // not shift the ones still to come. The test comes before the decrement, which keeps the
    // unsigned index right for an empty list.
    for (size_t i = scrollViewContent->childCount(); i-- > 0;)
        pt::destroy(scrollViewContent->child(i));
}

void EditMode::GetBack() {
    GameData& data = DataManager::Instance().gameData();
    const int p = Selected;
    if (p >= 1 && p <= kMusicPosition) {
        // Copied by value, because the slot is overwritten with its empty mark before the old code
        // goes to returnToStock.
        const std::string c = data.Slot[size_t(p)];
        if (p == kMusicPosition && c != "C99") {
            data.Slot[kMusicPosition] = "C99";
            returnToStock(data, c);
        }
        if (p <= 6 && c != "D00") {
            data.Slot[size_t(p)] = "D00";
            returnToStock(data, c);
        }
        // Position 7 skips all the steps in this block: for the stage the call only empties and
        // closes the list and saves.
        if (p == kMusicPosition) showSlot("C");
        if (p <= 6) showSlot("D" + std::to_string(p));
    }
    ExitList();
    DataManager::Instance().SaveGameData();
    setActive(EditScroll, false);
}

void EditMode::GetBackAll() {
    GameData& data = DataManager::Instance().gameData();
    const std::array<std::string, 9> slots = data.Slot;
    for (int n = 1; n <= 6; ++n)
        if (slots[size_t(n)] != "D00") returnToStock(data, slots[size_t(n)]);
    // Empty places hold no item and are passed over. The stage has no empty mark, so the next line
    // returns it without a test.
    if (slots[kMusicPosition] != "C99") returnToStock(data, slots[kMusicPosition]);
    returnToStock(data, slots[kStagePosition]);

    for (int n = 1; n <= 6; ++n) data.Slot[size_t(n)] = "D00";
    data.Slot[kStagePosition] = "B00";
    // Music goes back to C00 here, not to the empty mark C99 that GetBack leaves, so a full reset
    // ends with music on the table.
    data.Slot[kMusicPosition] = "C00";

    // The basic stage and the welcome music stand on the table again: each leaves
    // the stock when a copy is there, so that taking everything back again and
    // again never makes copies of them, and a damaged count never goes below 0.
    takeOut(data, "B00");
    takeOut(data, "C00");

    if (auto* table = Main ? Main->get<MainManager>() : nullptr) table->refresh();
    for (int n = 1; n <= 6; ++n) showSlot("D" + std::to_string(n));
    DataManager::Instance().SaveGameData();
}

void EditMode::turnitem(const std::string& type) {
    std::optional<int> n = figurinePosition(type, "slot");
    pt::Object* p = n ? place(*n) : nullptr;
    if (!p) return;
    GameData& data = DataManager::Instance().gameData();
    // Flips between exactly 0 and 180 degrees and records 180 as true; an item at another angle is
    // left alone. The flag only changes in memory here and reaches the file with a later save,
    // such as the one in onHide.
    if (p->rotationY == 0) {
        p->rotationY = 180;
        data.Slotturn[size_t(*n)] = true;
    } else if (p->rotationY == 180) {
        p->rotationY = 0;
        data.Slotturn[size_t(*n)] = false;
    }
}

void EditMode::showSlot(const std::string& type) {
    if (auto* table = Main ? Main->get<MainManager>() : nullptr) table->SetSlot(type);
}
