#pragma once
// The capture popup's labels and sound: its title and share caption in the
// record's language when the popup is first shown, and the "result" effect
// every time it opens.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Ui.h"

class camlan : public pt::ComponentOf<camlan> {
public:
    pt::Label *shottitle = nullptr, *sharebutton = nullptr;
    pt::Object* SE = nullptr;  // carries the soundeffect player

    void onCreate() override;
    void onShow() override;
};
