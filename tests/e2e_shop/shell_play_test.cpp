// The shell played through the script driver on prepared saves: the page switch
// with its draw orders and mixer values, and the coin counter's count-ups, with
// the dump and the save file read at every step.
#include <algorithm>

#include "../e2e_table/TablePlay.h"
#include "shell/TitleManager.h"

namespace {

// Counts log entries that match this text exactly. Tests compare the count with an earlier one, so
// saves made while the game starts don't matter.
int savesIn(const nlohmann::json& dump) {
    return int(std::count(dump["log"].begin(), dump["log"].end(), "데이터저장"));
}

// The music volume goes into SlotVol[8], which the page test then reads back as the mixer's Cvol2
// while the table is in front.
GameData recordWith(int coins, float music) {
    GameData r = newGameRecord();
    r.Tutorial = true;
    r.Language = "Eng";
    r.Coin = coins;
    r.SlotVol[8] = music;
    r.Slot[1] = "D02";  // a looping figurine: a touch only makes it hop
    return r;
}

}  // namespace

class ShellPlay : public TablePlay {
protected:
    // Reaches into the running game to call the shell directly, without a gesture. The tests play
    // a first step before using it, and look it up again for each call.
    TitleManager& shell() { return *session->scene().find("UI")->get<TitleManager>(); }
};

// The expected record is the prepared one, unchanged: switching pages, touching a figurine and
// closing the edit mode must leave no trace in memory or on disk.
TEST_F(ShellPlay, TheShopComesInFrontSilencingTheTableAndGoesBackBehindIt) {
    GameData expected = recordWith(4, -20);
    prepare(expected);

    auto d = step("wait 3.2");
    // Higher orders are drawn in front. At rest the shop (-30) and the collection (-40) lie behind
    // the table (-20); an opened page moves to -15, covering the table and the navigation (-18)
    // but staying under the UI (-10).
    EXPECT_EQ(object(d, "Shop")["order"], -30);
    EXPECT_EQ(object(d, "Collection")["order"], -40);
    EXPECT_EQ(object(d, "Main")["order"], -20);
    EXPECT_EQ(object(d, "UI")["order"], -10);
    EXPECT_EQ(object(d, "UI/Navigation")["order"], -18);
    EXPECT_EQ(object(d, "UI/Coin/CoinText")["label"], "4");
    EXPECT_EQ(object(d, "UI/Navigation/ShopButton/Caption")["label"], "Shop");
    EXPECT_EQ(object(d, "UI/Navigation/CollectButton/Caption")["label"], "Box");
    EXPECT_EQ(object(d, "Main/EditButton")["label"], "Table Edit");
    EXPECT_EQ(
        object(d, "UI/Navigation/ShopButton")["calls"],
        nlohmann::json({"TitleManager.NavigateButton(\"shopGo\")", "SEsender.send(\"click\")"}));
    // The music level sits on Cvol2 while Cvol is held at -80. Opening a page swaps the two, and
    // going back swaps them again.
    EXPECT_EQ(d["mixer"]["Cvol2"], -20.0);
    EXPECT_EQ(d["mixer"]["Cvol"], -80.0);

    d = step("tap Main/Table/Slot1pos/SlotD1");
    EXPECT_EQ(object(d, "Main/Table/Slot1pos/SlotD1")["sprite"], "D02a");
    EXPECT_EQ(object(d, "Main/Table/Slot1pos/SlotD1")["anim"], "pop");

    d = step("tap Main/EditButton\ntap UI/Navigation/ShopButton\nwait 0.1");
    EXPECT_EQ(object(d, "Shop")["order"], -15);
    EXPECT_EQ(object(d, "Main/Edit")["active"], false) << "the shop closes the edit mode";
    EXPECT_EQ(d["mixer"]["Dmixer"], -80.0);
    EXPECT_EQ(d["mixer"]["Bmixer"], -80.0);
    EXPECT_EQ(d["mixer"]["Cvol"], -20.0);
    EXPECT_EQ(d["mixer"]["Cvol2"], -80.0);
    // Silencing the table touches the mixer alone; if the -80 reached the record, a later save
    // would keep the table mute.
    EXPECT_EQ(record(d), expected);

    d = step("tap Shop/shopBack\nwait 0.1");
    EXPECT_EQ(object(d, "Shop")["order"], -30);
    EXPECT_EQ(d["mixer"]["Dmixer"], 0.0);
    EXPECT_EQ(d["mixer"]["Bmixer"], 0.0);
    EXPECT_EQ(d["mixer"]["Cvol"], -80.0);
    EXPECT_EQ(d["mixer"]["Cvol2"], -20.0);
    EXPECT_EQ(record(d), expected);
    EXPECT_EQ(saved(), expected) << "the edit mode saved as it closed";

    // The collection book comes in front the same way, and its back control sends it behind.
    d = step("tap UI/Navigation/CollectButton\nwait 0.1");
    EXPECT_EQ(object(d, "Collection")["order"], -15);
    EXPECT_EQ(d["mixer"]["Cvol"], -20.0);
    EXPECT_EQ(d["mixer"]["Cvol2"], -80.0);
    d = step("tap Collection/Book/collectionBack\nwait 0.1");
    // Each page returns to its own resting order, -40 here against the shop's -30.
    EXPECT_EQ(object(d, "Collection")["order"], -40);
    EXPECT_EQ(d["mixer"]["Dmixer"], 0.0);
    EXPECT_EQ(d["mixer"]["Cvol2"], -20.0);
    EXPECT_EQ(saved(), expected);
}

TEST_F(ShellPlay, ACountUpFromTenByThreeShowsEveryCoinAndSavesAtItsStartAndEnd) {
    prepare(recordWith(10, 0));
    auto d = step("wait 3.2");
    const int before = savesIn(d);

    shell().givecoin(3);
    // An empty step dumps without waiting: the label shows the first coin, 11, while the file
    // already holds the full 13, so the sum doesn't depend on the count-up finishing.
    d = step("");
    EXPECT_EQ(object(d, "UI/Coin/CoinText")["label"], "11");
    EXPECT_EQ(object(d, "UI/Coin/CoinText")["anim"], "CoinAdd");
    EXPECT_EQ(object(d, "UI/Coin/coinplus")["label"], "+3");
    EXPECT_EQ(object(d, "UI/Coin/coinplus")["anim"], "CoinPlus");
    EXPECT_EQ(saved().Coin, 13);
    EXPECT_EQ(savesIn(d), before + 1);

    for (const char* shown : {"12", "13"}) {
        d = step("wait 0.1");
        EXPECT_EQ(object(d, "UI/Coin/CoinText")["label"], shown);
        EXPECT_EQ(savesIn(d), before + 1);
    }
    // The closing save comes one tick after the last coin: the label reached 13 at 0.2 s, and the
    // second save is seen at 0.3 s.
    d = step("wait 0.1");
    EXPECT_EQ(object(d, "UI/Coin/CoinText")["label"], "13");
    EXPECT_EQ(savesIn(d), before + 2);
    EXPECT_EQ(saved().Coin, 13);
    EXPECT_EQ(record(d).Coin, 13);
}

// 995 and 10 make 1005, over the cap of 999. The label climbs by ones to 998, then jumps to the
// full sum, which is saved as it is.
TEST_F(ShellPlay, TenCoinsOn995SayMaxAndEndAboveTheCapUntilTheNextRefresh) {
    prepare(recordWith(995, 0));
    step("wait 3.2");
    shell().givecoin(10);
    std::vector<std::string> shown;
    nlohmann::json d;
    for (int i = 0; i < 4; ++i) {
        d = step(i == 0 ? "" : "wait 0.1");
        shown.push_back(object(d, "UI/Coin/CoinText")["label"]);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"996", "997", "998", "1005"}));
    EXPECT_EQ(object(d, "UI/Coin/coinplus")["label"], "MAX");
    EXPECT_NE(std::find(d["log"].begin(), d["log"].end(), "coin is max!"), d["log"].end());
    EXPECT_EQ(saved().Coin, 1005);

    // The refresh brings the label and the record in memory down to 999, while the file keeps
    // 1005.
    shell().refresh("Coin");
    d = step("");
    EXPECT_EQ(object(d, "UI/Coin/CoinText")["label"], "999");
    EXPECT_EQ(record(d).Coin, 999);
    EXPECT_EQ(saved().Coin, 1005) << "the refresh does not save";
}
