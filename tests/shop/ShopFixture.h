#pragma once
// The game scene of the shell's tests, with the purchase page at hand.
#include "../shell/ShellFixture.h"
#include "shop/BuyPage.h"
#include "shop/ShopManager.h"

class ShopTest : public ShellTest {
protected:
    void open() {
        ShellTest::open();
        shop = game->find("Shop")->get<ShopManager>();
        buy = game->find("Shop/BuyPage")->get<BuyPage>();
    }
    // What a pack's entry does: the purchase page comes up on that pack.
    void choose(int pack) {
        shop->BuyPage->setActive(true);
        buy->pagesetting(pack);
    }
    bool on(const std::string& path) { return at(path)->activeInHierarchy(); }
    std::string spriteAt(const std::string& path) {
        auto* image = at(path)->get<pt::Image>();
        return image && image->sprite ? image->sprite->name : "";
    }

    ShopManager* shop = nullptr;
    BuyPage* buy = nullptr;
};

inline const std::string kPage = "Shop/BuyPage";
