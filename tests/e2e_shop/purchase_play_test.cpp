// Purchases played through the script driver: a new item in two taps and a
// repeat in one, with the opening's timeline, the result panel, the buy
// control's looks and the save file at every step.
#include <algorithm>

#include "../e2e_table/TablePlay.h"
#include "state/Catalogue.h"
#include "state/ItemCode.h"
#include "text/TextTables.h"

namespace {

// Part names given to shown() are appended to this path, so each starts with a slash, and an empty
// part means the page itself.
const std::string kPage = "Shop/BuyPage";

// Tutorial2 stays as newGameRecord() leaves it: the first test expects it false in the save made
// by the purchase and true only after the save at 2.1 s.
GameData recordWith(int coins, const std::string& lang) {
    GameData r = newGameRecord();
    r.Tutorial = true;
    r.Language = lang;
    r.Coin = coins;
    return r;
}

// The code whose obtained count the purchase raised.
std::string drawn(const GameData& before, const GameData& after) {
    // Returns the first code whose count rose, so the two records must lie one purchase apart;
    // with more between them the others would go unnoticed. Counts are compared by size, not
    // against zero, so a repeat going from 1 to 2 is found as well.
    for (int n = 0; n < 99; ++n) {
        if (after.BGet[size_t(n)] > before.BGet[size_t(n)]) return itemCode('B', n);
        if (after.CGet[size_t(n)] > before.CGet[size_t(n)]) return itemCode('C', n);
        if (after.DGet[size_t(n)] > before.DGet[size_t(n)]) return itemCode('D', n);
    }
    // An empty code means that no count rose; the checks for three characters stop a test there,
    // before code[0] and substr(1) are used.
    return "";
}

bool on(const nlohmann::json& o) {
    return o["active"] == true;
}

}  // namespace

class PurchasePlay : public TablePlay {
protected:
    // object() reports a failure for a path the dump lacks, so a false result in these tests
    // stands for a part that is present but inactive.
    bool shown(const nlohmann::json& d, const std::string& part) {
        return on(object(d, kPage + part));
    }
};

TEST_F(PurchasePlay, ANewItemOpensInTwoTapsOnTheTimelineAndIsSavedWithItsCoin) {
    options.seed = 5;
    const GameData before = recordWith(2, "Eng");
    prepare(before);

    auto d =
        step("wait 3.2\ntap UI/Navigation/ShopButton\nwait 0.2\ntap Shop/Packs/Pack03\nwait 0.2");
    EXPECT_TRUE(shown(d, ""));
    EXPECT_EQ(object(d, kPage + "/packname")["label"], "Happy Kitchen");
    EXPECT_EQ(object(d, kPage + "/PackView/Pack")["sprite"], "Pack03");
    EXPECT_EQ(object(d, kPage + "/BuyButton")["sprite"], "canbuy");
    for (const char* part : {"/TouchA", "/TouchB", "/TouchC", "/CheckPage"})
        EXPECT_FALSE(shown(d, part)) << part;

    // The tap on the buy control: one coin, the item, one save holding both.
    d = step("tap " + kPage + "/BuyButton");
    // Read with no wait after the tap: the coin and the item have to be on disk before the opening
    // plays, not at its end.
    GameData after = saved();
    const std::string code = drawn(before, after);
    ASSERT_EQ(code.size(), 3u);
    EXPECT_EQ(after.Coin, 1);
    EXPECT_EQ(record(d), after);
    EXPECT_EQ(object(d, "UI/Coin/CoinText")["label"], "1");
    EXPECT_EQ(object(d, "UI/Coin/CoinText")["anim"], "CoinLess");
    EXPECT_EQ(object(d, kPage + "/PackView")["anim"], "PackOpen");
    // The drawn item's picture is already set at the tap, so the draw is settled before the
    // opening shows it.
    EXPECT_EQ(object(d, kPage + "/PackView/PackItem")["sprite"], code + "v");
    for (const char* part : {"/BuyButton", "/BackButton", "/packname"})
        EXPECT_FALSE(shown(d, part)) << part;
    EXPECT_FALSE(after.Tutorial2);

    // Waits add up from the purchase, and each pair brackets a moment: 1.95 s is just before the
    // touch control's 2.0 s, 2.05 s just after it, and 2.15 s is past the second save at 2.1 s.
    d = step("wait 1.95");
    EXPECT_FALSE(shown(d, "/TouchA"));
    d = step("wait 0.1");
    EXPECT_TRUE(shown(d, "/TouchA")) << "at 2.0 s";
    // TouchA leads the two-tap opening of a new item, TouchC the one-tap opening of a repeat; just
    // one of them may appear.
    EXPECT_FALSE(shown(d, "/TouchC"));
    EXPECT_FALSE(saved().Tutorial2);
    d = step("wait 0.1");
    EXPECT_TRUE(saved().Tutorial2) << "saved again at 2.1 s";

    d = step("tap " + kPage + "/TouchA\nwait 0.45");
    EXPECT_EQ(object(d, kPage + "/PackView")["anim"], "PackItem1");
    EXPECT_FALSE(shown(d, "/TouchA"));
    EXPECT_FALSE(shown(d, "/TouchB"));
    d = step("wait 0.1");
    EXPECT_TRUE(shown(d, "/TouchB")) << "0.5 s after the first tap";

    d = step("tap " + kPage + "/TouchB\nwait 0.95");
    EXPECT_EQ(object(d, kPage + "/PackView")["anim"], "PackItem2");
    EXPECT_FALSE(shown(d, "/CheckPage"));
    d = step("wait 0.1");
    EXPECT_TRUE(shown(d, "/CheckPage")) << "1 s after the second tap";
    EXPECT_TRUE(shown(d, "/CheckPage/Window/NewItemBadge"));
    EXPECT_TRUE(shown(d, "/CheckPage/Effect"));
    // The number keeps its leading zero, so C07 would read Music07.
    const std::string kind = code[0] == 'B' ? "Stage" : code[0] == 'C' ? "Music" : "Figurine";
    EXPECT_EQ(object(d, kPage + "/CheckPage/Window/ItemNum")["label"], kind + code.substr(1));
    EXPECT_EQ(object(d, kPage + "/CheckPage/Window/ItemName")["label"],
              std::string(text::itemName(code, "Eng")));

    // The buy controls return one second after OK: still hidden at 0.95 s, back at 1.05 s.
    d = step("tap " + kPage + "/CheckPage/Window/OK\nwait 0.95");
    EXPECT_FALSE(shown(d, "/CheckPage"));
    EXPECT_EQ(object(d, kPage + "/PackView")["anim"], "PackGrab");
    EXPECT_FALSE(shown(d, "/BuyButton"));
    d = step("wait 0.1");
    for (const char* part : {"/BuyButton", "/BackButton", "/packname"})
        EXPECT_TRUE(shown(d, part)) << part;
    EXPECT_EQ(object(d, kPage + "/BuyButton")["sprite"], "canbuy") << "one coin left";
    EXPECT_EQ(saved(), record(d));
}

// Owning all of pack 6 beforehand makes whatever is drawn a repeat, so no seed is set and the
// checks below allow for each of the three kinds.
TEST_F(PurchasePlay, ARepeatItemOpensInOneTapAndTheLastCoinLeavesTheBuyControlGrey) {
    GameData before = recordWith(1, "Kor");
    for (const std::string& code : packCodes(6)) {
        const size_t n = size_t(*itemNumber(code));
        // These are references into the record, so the writes below fill the lists of the item's
        // own kind: one obtained, one in stock and one entry in the item list.
        auto& got = code[0] == 'B' ? before.BGet : code[0] == 'C' ? before.CGet : before.DGet;
        auto& stock = code[0] == 'B' ? before.Blist : code[0] == 'C' ? before.Clist : before.Dlist;
        auto& list = code[0] == 'B'   ? before.BItemList
                     : code[0] == 'C' ? before.CItemList
                                      : before.DItemList;
        got[n] = stock[n] = 1;
        list.push_back(code);
    }
    prepare(before);

    auto d = step(
        "wait 3.2\ntap UI/Navigation/ShopButton\nwait 0.2\ntap Shop/Packs/Pack06\nwait 0.2\ntap " +
        kPage + "/BuyButton\nwait 2.05");
    const std::string code = drawn(before, saved());
    ASSERT_EQ(code.size(), 3u);
    EXPECT_TRUE(shown(d, "/TouchC"));
    EXPECT_FALSE(shown(d, "/TouchA"));
    EXPECT_EQ(saved().Coin, 0);

    d = step("tap " + kPage + "/TouchC\nwait 0.95");
    EXPECT_EQ(object(d, kPage + "/PackView")["anim"], "PackItem3");
    EXPECT_FALSE(shown(d, "/TouchC"));
    EXPECT_FALSE(shown(d, "/CheckPage"));
    d = step("wait 0.1");
    EXPECT_TRUE(shown(d, "/CheckPage"));
    EXPECT_FALSE(shown(d, "/CheckPage/Window/NewItemBadge"));
    EXPECT_FALSE(shown(d, "/CheckPage/Effect"));
    const std::string kind = code[0] == 'B' ? "스테이지" : code[0] == 'C' ? "음악" : "피규어";
    EXPECT_EQ(object(d, kPage + "/CheckPage/Window/ItemNum")["label"], kind + code.substr(1));
    // C06 is spelled out because the panel has to break it over two lines; other names are
    // compared just as the table gives them.
    const std::string name =
        code == "C06" ? "마을에 울려퍼지는\n피아노 소리" : std::string(text::itemName(code, "Kor"));
    EXPECT_EQ(object(d, kPage + "/CheckPage/Window/ItemName")["label"], name);

    d = step("tap " + kPage + "/CheckPage/Window/OK\nwait 1.05");
    EXPECT_TRUE(shown(d, "/BuyButton"));
    EXPECT_EQ(object(d, kPage + "/BuyButton")["sprite"], "cantbuy");
    // Grey but still interactable: the next tap has to reach the control to play its refusal, and
    // step() fails when a gesture reaches nothing.
    EXPECT_EQ(object(d, kPage + "/BuyButton")["interactable"], true);

    // The whole save is kept for comparison, so the refused tap may change neither the coins nor
    // anything else in the file.
    const GameData spent = saved();
    d = step("tap " + kPage + "/BuyButton\nwait 0.1");
    EXPECT_EQ(object(d, kPage + "/BuyButton")["anim"], "nocoin");
    EXPECT_EQ(saved(), spent) << "no coin, no purchase";

    // Back to the shop, over to the toy and back, then to the table.
    d = step("tap " + kPage + "/BackButton\nwait 0.1\ntap Shop/ToyEntry\nwait 0.1");
    EXPECT_FALSE(shown(d, ""));
    EXPECT_TRUE(on(object(d, "Shop/Toy")));
    d = step("tap Shop/Toy/back\nwait 0.1\ntap Shop/shopBack\nwait 0.1");
    EXPECT_FALSE(shown(d, ""));
    // Order -30 puts the shop back behind the table, which is drawn at -20.
    EXPECT_EQ(object(d, "Shop")["order"], -30);
}

// Buys until C04 comes up. Eighty coins cover the eighty rounds at one coin each, so the loop
// never meets the refusal for lack of coins.
TEST_F(PurchasePlay, TheKoreanRevealWritesTheLongMusicNamesOnTwoLines) {
    options.seed = 9;
    prepare(recordWith(80, "Kor"));
    step("wait 3.2\ntap UI/Navigation/ShopButton\nwait 0.2\ntap Shop/Packs/Pack04\nwait 0.2");
    std::string code;
    for (int i = 0; i < 80 && code != "C04"; ++i) {
        // Read afresh each round, so that drawn() compares records just one purchase apart.
        const GameData before = saved();
        // 2.2 s is past both the touch control at 2.0 s and the save at 2.1 s, so the next tap
        // finds its target.
        auto d = step("tap " + kPage + "/BuyButton\nwait 2.2");
        code = drawn(before, saved());
        const bool isNew = shown(d, "/TouchA");
        // The active touch control tells which opening is playing. The waits of 0.6 s and 1.1 s
        // clear the 0.5 s and 1 s delays before TouchB and the result panel.
        d = step(isNew ? "tap " + kPage + "/TouchA\nwait 0.6\ntap " + kPage + "/TouchB\nwait 1.1"
                       : "tap " + kPage + "/TouchC\nwait 1.1");
        if (code == "C04") {
            EXPECT_EQ(object(d, kPage + "/CheckPage/Window/ItemName")["label"],
                      "나의 로파이\n플레이 리스트");
        }
        // The panel must be closed and the buy control back, one second after OK, before the next
        // round can tap it.
        step("tap " + kPage + "/CheckPage/Window/OK\nwait 1.1");
    }
    EXPECT_EQ(code, "C04") << "drawn within eighty purchases";
}
