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

nlohmann::json focusOf(const nlohmann::json& dump) {
    return dump["focus"];
}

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

    // The ring stays on the panel: the shell's advert button beside it is not the panel's.
    for (const char* key : {"Tab", "Tab", "Shift+Tab"})
        EXPECT_EQ(focusOf(step(std::string("key ") + key)), "Shop/BuyPage/CheckPage/Window/OK")
            << key;
    d = step("key Return\nwait 1.2");
    EXPECT_FALSE(object(d, "Shop/BuyPage/CheckPage")["active"].get<bool>());
    EXPECT_TRUE(object(d, "Shop/BuyPage/BuyButton")["active"].get<bool>())
        << "the pack is back, ready for another";
    const GameData after = saved();
    EXPECT_EQ(after.Coin, 1);
    int got = 0;
    for (int n = 0; n < 99; ++n)
        got += after.BGet[size_t(n)] + after.CGet[size_t(n)] + after.DGet[size_t(n)];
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
    const std::vector<std::string> start{"Shop/shopBack",     "UI/ADButton",
                                         "Shop/Packs/Pack01", "Shop/Packs/Pack02",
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

// Over a popup, Tab and Shift+Tab go round the popup's own controls, never one
// of the page behind it, though a tap could still reach some of those.
TEST_F(KeyboardPlay, TheRingStaysInsideTheTopmostPopup) {
    struct Case {
        const char* opens;
        const char* popup;
    } cases[] = {
        {"tap Main/Camera\nwait 1.2", "Main/Capture/Popup/"},
        {"tap Main/Camera\nwait 1.2\ntap Main/Capture/Popup/Window/Share\nwait 0.4", "ShareSheet/"},
        {"tap Main/VolumeButton\nwait 0.6", "Main/Volume/VolumePanel/"},
        {"tap Main/EditButton\nwait 0.6\ntap Main/Edit/Slot1edit\nwait 0.6", "Main/Edit/EditList/"},
        {"tap UI/Navigation/SettingButton\nwait 0.5", "UI/Setting/"},
        {"tap UI/Navigation/ShopButton\nwait 0.5\ntap Shop/ToyEntry\nwait 0.5\ntap "
         "Shop/Toy/gamebutton2\nwait 0.5",
         "Shop/Toy/ChallInfo/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        session.reset();
        prepare(startingRecord(12));
        std::filesystem::create_directories(options.dataDir);
        std::ofstream(options.dataDir + "/prefs.json")
            << R"({"lang":"Eng"})";  // the share sheet's language
        step(std::string("wait 3.5\n") + c.opens);
        for (const char* key :
             {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Shift+Tab", "Shift+Tab"}) {
            const nlohmann::json at = focusOf(step(std::string("key ") + key));
            ASSERT_TRUE(at.is_string()) << key;
            EXPECT_EQ(at.get<std::string>().rfind(c.popup, 0), 0u) << key << " went to " << at;
        }
    }
}
