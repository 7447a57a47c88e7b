#pragma once
// A control's picture follows whether it can be used, so one that cannot be
// used looks it (the engine's buttons have no look of their own).
#include <memory>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Ui.h"

class ButtonLook : public pt::ComponentOf<ButtonLook> {
public:
    std::shared_ptr<const pt::Sprite> usable, unusable;

    void onShow() override { follow(); }
    void update(float) override { follow(); }

private:
    void follow() {
        auto* button = object()->get<pt::Button>();
        auto* image = object()->get<pt::Image>();
        if (button && image) image->sprite = button->interactable ? usable : unusable;
    }
};
