// Screenshots kept in the build folder (shots/) to be looked at: the table with
// the shell, the shop, and a new item's opening stage by stage up to its result
// panel, in Japanese.
#include "../e2e/ShotDifference.h"
#include "../e2e_table/TablePlay.h"

class ShopLook : public TablePlay {};

TEST_F(ShopLook, ANewItemsOpeningStageByStage) {
    options.seed = 5;
    GameData r = newGameRecord();
    r.Tutorial = true;
    r.Language = "Jpn";
    r.Coin = 3;
    r.Slot = {"", "D02", "D05", "D07", "D09", "D25", "D40", "B03", "C05"};
    prepare(r);

    const std::string page = "Shop/BuyPage/";
    struct Stage {
        std::string lines, name;
    };
    const Stage stages[] = {
        {"wait 3.5", "shop-table-Jpn.png"},
        {"tap UI/Navigation/ShopButton\nwait 0.5", "shop-list-Jpn.png"},
        {"tap Shop/Packs/Pack03\nwait 0.4", "shop-ready.png"},
        {"tap " + page + "BuyButton\nwait 0.8", "shop-shake.png"},
        {"wait 0.65", "shop-burst.png"},
        {"wait 0.6", "shop-tap-first.png"},
        {"tap " + page + "TouchA\nwait 0.6", "shop-peek.png"},
        {"tap " + page + "TouchB\nwait 0.5", "shop-reveal.png"},
        {"wait 0.6", "shop-result-Jpn.png"},
        {"tap " + page + "CheckPage/Window/OK\nwait 0.5", "shop-put-back.png"},
    };
    std::vector<pt::Picture> shots;
    for (const Stage& s : stages) shots.push_back(shoot(s.lines, s.name));
    for (size_t i = 1; i < shots.size(); ++i)
        EXPECT_NE(shots[i - 1].pixels, shots[i].pixels) << stages[i].name;

    // The new item rises out of the pack at the first tap: above the pack's top
    // it is in view, where before there was only the glow.
    EXPECT_GT(e2e::difference(shots[5], shots[6], {0, 700}, 40), 20);
}
