#pragma once
// The edit mode's stage and preset controls sit where the free-coin widgets sit
// over the table: these step aside while it is open and come back when it closes.
// Only the mode's opening and closing move them, so a capture that hides them
// meanwhile keeps them hidden.
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

class ClearOfEditMode : public pt::ComponentOf<ClearOfEditMode> {
public:
    pt::Object* edit = nullptr;  // the edit mode's page
    std::vector<pt::Object*> widgets;

    void update(float) override {
        const bool open = edit && edit->activeSelf();
        if (open == wasOpen_) return;
        wasOpen_ = open;
        for (pt::Object* w : widgets) w->setActive(!open);
    }

private:
    bool wasOpen_ = false;
};
