// A player without a mouse: Tab moves the focus ring through the controls in
// reading order, Enter or Space presses, the arrows move a slider; a pack is
// bought, opened and put away with the keyboard alone.
#include "../e2e_table/TablePlay.h"

namespace {

GameData startingRecord(int coins) {
    GameData r = newGameRecord();
    r.Tutorial = r.Tutorial2 = r.Tutorial3 = true;
    r.Language = "Eng";
    r.Coin = coins;
    return r;
}

nlohmann::json focusOf(const nlohmann::json& dump) { return dump["focus"]; }

}  // namespace

class KeyboardPlay : public TablePlay {
protected:
    // Tabs until the ring is on the control at path; false when a whole round went by without it.
    bool tabTo(const std::string& path) {
        for (int n = 0; n < 60; ++n)
            if (focusOf(step("key Tab")) == path) return true;
        return false;
    }
};

TEST_F(KeyboardPlay, TabAndEnterBuyAPackAndPutItAway) {
    options.seed = 5;
    prepare(startingRecord(2));
    step("wait 3.5");

    ASSERT_TRUE(tabTo("UI/Navigation/ShopButton"));
    nlohmann::json d = step("key Return\nwait 0.3");
    EXPECT_EQ(object(d, "Shop")["order"], -15) << "the shop is open";
    EXPECT_TRUE(focusOf(d).is_null()) << "the ring goes with the control the shop now covers";

    ASSERT_TRUE(tabTo("Shop/Packs/Pack03"));
    d = step("key Space\nwait 0.3");
    EXPECT_TRUE(object(d, "Shop/BuyPage")["active"].get<bool>());

    ASSERT_TRUE(tabTo("Shop/BuyPage/BuyButton"));
    d = step("key Return");
    EXPECT_EQ(saved().Coin, 1) << "the coin is paid";

    // "Tap to continue": with nothing focused the key taps the screen-wide area.
    d = step("wait 2.2");
    const bool isNew = object(d, "Shop/BuyPage/TouchA")["active"].get<bool>();
    if (isNew) step("key Return\nwait 0.6");
    d = step("key Return\nwait 1.2");
    ASSERT_TRUE(object(d, "Shop/BuyPage/CheckPage")["active"].get<bool>()) << "the result panel";

    ASSERT_TRUE(tabTo("Shop/BuyPage/CheckPage/Window/OK"));
    d = step("key Return\nwait 1.2");
    EXPECT_FALSE(object(d, "Shop/BuyPage/CheckPage")["active"].get<bool>());
    EXPECT_TRUE(object(d, "Shop/BuyPage/BuyButton")["active"].get<bool>()) << "the pack is back, ready for another";
    const GameData after = saved();
    EXPECT_EQ(after.Coin, 1);
    int got = 0;
    for (int n = 0; n < 99; ++n) got += after.BGet[size_t(n)] + after.CGet[size_t(n)] + after.DGet[size_t(n)];
    EXPECT_EQ(got, 1) << "one item from the pack";

    // Back out with Esc: the purchase page, then the shop.
    d = step("key Escape\nkey Escape\nwait 0.3");
    EXPECT_FALSE(object(d, "Shop/BuyPage")["active"].get<bool>());
    EXPECT_EQ(object(d, "Shop")["order"], -30);
}

TEST_F(KeyboardPlay, TheRingGoesRoundInReadingOrderAndBack) {
    prepare(startingRecord(0));
    step("wait 3.5\ntap UI/Navigation/ShopButton\nwait 0.3");
    std::vector<std::string> order;
    for (int n = 0; n < 40; ++n) {
        const std::string at = focusOf(step("key Tab"));
        if (!order.empty() && at == order.front()) break;
        order.push_back(at);
    }
    // The top row first (the back arrow beside the coins), the advert button under
    // the coins, then the tiles row by row, left to right, the toy's entry last.
    const std::vector<std::string> start{"Shop/shopBack", "UI/ADButton", "Shop/Packs/Pack01", "Shop/Packs/Pack02",
                                         "Shop/Packs/Pack03", "Shop/Packs/Pack04"};
    ASSERT_GE(order.size(), start.size() + 9);
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + long(start.size())), start);
    EXPECT_EQ(order.back(), "Shop/ToyEntry");
    // Shift+Tab walks back, and round from the first to the last.
    EXPECT_EQ(focusOf(step("key Shift+Tab")), order[order.size() - 1]);
    EXPECT_EQ(focusOf(step("key Shift+Tab")), order[order.size() - 2]);
    // The pointer takes the ring away.
    EXPECT_TRUE(focusOf(step("tap Shop/Packs/Pack05\nwait 0.1")).is_null());
}

TEST_F(KeyboardPlay, ArrowsMoveTheFocusedSliderAsADragWould) {
    prepare(startingRecord(0));
    step("wait 3.5\ntap UI/Navigation/SettingButton\nwait 0.5");
    const std::string master = "UI/Setting/Window/MasterS";
    ASSERT_TRUE(tabTo(master));
    nlohmann::json d = step("key Left\nkey Left\nkey Left");
    // A twentieth of the master's range (-25 to 0 dB) a press, in whole decibels.
    EXPECT_EQ(object(d, master)["slider"], -3);
    EXPECT_EQ(d["mixer"]["MasterVol"], -3);
    d = step("key Right\nkey Up");
    EXPECT_EQ(object(d, master)["slider"], -1);
    d = step("key Right\nkey Right\nkey Right");
    EXPECT_EQ(object(d, master)["slider"], 0) << "no further than its end";
    d = step("key Escape\nwait 0.3");
    EXPECT_FALSE(object(d, "UI/Setting")["active"].get<bool>());
}
