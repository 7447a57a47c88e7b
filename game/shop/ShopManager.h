#pragma once
// The shop page: the twelve packs by title, the bubble toy's entry, and the
// purchase page that a pack entry opens.
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Ui.h"

class ShopManager : public pt::ComponentOf<ShopManager> {
public:
    pt::Object* BuyPage = nullptr;
    pt::Label *Title01 = nullptr, *Title02 = nullptr, *Title03 = nullptr, *Title04 = nullptr,
              *Title05 = nullptr, *Title06 = nullptr, *Title07 = nullptr, *Title08 = nullptr,
              *Title09 = nullptr, *Title10 = nullptr, *Title11 = nullptr, *Title12 = nullptr;
    pt::Label* ToyText = nullptr;
    pt::Object* Toy = nullptr;  // carries the bubble toy

    void onCreate() override;

    // The pack titles and the toy's caption in lang ("Kor", "Eng" or "Jpn").
    void LangSet(const std::string& lang);

    // Title n (1 to 12); nullptr for any other n.
    pt::Label* title(int n) const;
};
