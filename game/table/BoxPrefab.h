#pragma once
// One entry of the edit mode's list: an item in stock. Choosing it puts the
// item standing at the chosen table position back into stock, takes this item
// out of stock and puts it on the table.
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

class BoxPrefab : public pt::ComponentOf<BoxPrefab> {
public:
    std::string myname;  // the entry's item code, read from its own name

private:
    pt::Object* EditMode = nullptr;  // found by its tag "Edit"
    pt::Object* MyParent = nullptr;  // the list panel: the entry's fifth ancestor
    pt::Object* Main = nullptr;      // found by its tag "Main"
    std::string Slotnum;             // "B", "C" or "D1" to "D6": the last placement

public:
    void onShow() override;
    void takeback();
    void Done();

private:
    void Select();
};
