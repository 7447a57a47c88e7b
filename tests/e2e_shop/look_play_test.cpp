// Screenshots kept in the build folder (shots/) to be looked at: the table with
// the shell, the shop, and a new item's opening stage by stage up to its result
// panel, in Japanese, each checked for what it should show.
#include <algorithm>

#include "../e2e/ShotDifference.h"
#include "../e2e_table/TablePlay.h"
#include "text/Scripts.h"
#include "text/TextTables.h"

class ShopLook : public TablePlay {};

TEST_F(ShopLook, ANewItemsOpeningStageByStage) {
    options.seed = 3;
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
    std::vector<nlohmann::json> dumps;
    for (const Stage& s : stages) {
        shots.push_back(shoot(s.lines, s.name));
        dumps.push_back(lastDump());
    }
    for (size_t i = 1; i < shots.size(); ++i)
        EXPECT_NE(shots[i - 1].pixels, shots[i].pixels) << stages[i].name;

    // What each stage shows, and in Japanese.
    const std::string item =
        object(dumps[3], page + "PackView/PackItem")["sprite"].get<std::string>().substr(0, 3);
    struct Seen {
        size_t stage;
        std::string path;
        bool shown;
        std::string label;  // the text it shows, where it is a label
    };
    const Seen seen[] = {
        {2, "BuyButton", true, ""},
        {2, "packname", true, std::string(text::packTitle(3, "Jpn"))},
        {3, "BuyButton", false, ""},
        {5, "TouchA", true, ""},
        {5, "TouchA/taptext", true, Scripts::Jpn_Tapto},
        {5, "TouchC", false, ""},
        {8, "CheckPage/Window/NewItemBadge", true, ""},
        {8, "CheckPage/Window/ItemNum", true, "フィギュア" + item.substr(1)},
        {8, "CheckPage/Window/ItemName", true, std::string(text::itemName(item, "Jpn"))},
        {9, "CheckPage", false, ""},
    };
    ASSERT_EQ(item[0], 'D') << "seed 3 draws a figurine";
    for (const Seen& s : seen) {
        const nlohmann::json& o = object(dumps[s.stage], page + s.path);
        EXPECT_EQ(o["active"], s.shown) << stages[s.stage].name << ": " << s.path;
        if (!s.label.empty()) {
            EXPECT_EQ(o["label"], s.label) << stages[s.stage].name << ": " << s.path;
        }
    }
    // The result panel is drawn: where the reveal showed the pink backdrop, the panel's cream.
    const pt::Vec2 inPanel{-300, -580};
    const auto panel = e2e::meanColour(shots[8], inPanel, 30),
               backdrop = e2e::meanColour(shots[7], inPanel, 30);
    EXPECT_GT(std::min({panel[0], panel[1], panel[2]}), 225) << "cream";
    EXPECT_LT(backdrop[1], backdrop[0] - 20) << "pink";

    // The new item rises out of the pack at the first tap: above the pack's top
    // it is in view, where before there was only the glow.
    EXPECT_GT(e2e::difference(shots[5], shots[6], {0, 700}, 40), 20);
}
