#pragma once
// The table's edit mode: a list panel per table position with the items of
// that kind in stock, taking one item or everything back into stock, and
// mirroring places. The table shows and hides this component's object.
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Ui.h"

class EditMode : public pt::ComponentOf<EditMode> {
public:
    pt::Object* TitleUI = nullptr;  // the title shell's object, with Scripts
    pt::Object* Main = nullptr;     // the table's object, with MainManager
    pt::Object* Content = nullptr;  // the list's content: one child per entry, in list order
    int maxlist = 0;
    pt::Object* EditScroll = nullptr;    // the list panel
    pt::Object* deleteButton = nullptr;  // the panel's take-back control
    pt::Label *DeleteText = nullptr, *DeleteAllText = nullptr;
    pt::Label *Preset1text = nullptr, *Preset2text = nullptr, *Preset3text = nullptr;
    pt::Label* ScrollTitle = nullptr;
    pt::Label* EditButton = nullptr;  // the table's edit button caption
    int Selected = 0;                 // 1 to 6 figurine places, 7 stage, 8 music
    pt::Object* noitem = nullptr;     // shown when the list is empty
    pt::Object* Camera = nullptr;     // the table's capture control, hidden while editing
    pt::Object *Slot1pos = nullptr, *Slot2pos = nullptr, *Slot3pos = nullptr, *Slot4pos = nullptr,
               *Slot5pos = nullptr, *Slot6pos = nullptr;

private:
    pt::Object* scrollViewContent = nullptr;
    // An entry with the children "PackTitle", "ItemName", "ItemQ" and "ItemImg";
    // kept out of the tree and copied under the content for every item.
    std::shared_ptr<const pt::Object> entryTemplate;
    std::vector<std::string> ItemList;

public:
    // The layout hands over the content the entries go under and their template.
    void setList(pt::Object* content, std::shared_ptr<const pt::Object> entry);

    void onShow() override;
    void onHide() override;

    // "B", "C" or "D1" to "D6": fills the (empty) list panel with that kind's stock.
    void CallList(const std::string& slot);
    void ExitList();
    void GetBack();
    void GetBackAll();
    // "slot1" to "slot6".
    void turnitem(const std::string& type);
    void setlanguage(const std::string& lang);

private:
    void addEntry(const std::string& code, int count);
    void showSlot(const std::string& type);
    pt::Object* place(int n) const;
};
