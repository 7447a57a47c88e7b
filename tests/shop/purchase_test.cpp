// A purchase: the no-coin answer, the recording rules of a drawn item, the
// result panel's texts, the tap dispatcher and the developer's coin control.
#include "ShopFixture.h"
#include "platform/Animator.h"
#include "shop/PackPurchase.h"
#include "state/ItemCode.h"
#include "text/TextTables.h"

namespace {
const std::string kEffects = "Main/SE/Effects";
}

TEST_F(ShopTest, WithoutACoinTheBuyControlSaysSoAndNothingElseHappens) {
    data().Coin = 0;
    open();
    choose(4);
    // The table's start leaves sounds on this channel. Stopping it first makes the list below hold
    // only what Buy() plays.
    at(kEffects)->get<pt::AudioChannel>()->stop();
    buy->Buy();
    EXPECT_EQ(sounding(kEffects), std::vector<std::string>{"nocoin"});
    EXPECT_EQ(animAt(kPage + "/BuyButton"), "nocoin");
    EXPECT_EQ(data().Coin, 0);
    EXPECT_EQ(buy->GotItem, "");
    EXPECT_TRUE(on(kPage + "/BuyButton"));
    EXPECT_EQ(saves(), 0);
}

// At 999 999 copies a purchase once took a coin and added nothing, and stock plus
// table no longer equalled obtained: now it is refused as without a coin.
TEST_F(ShopTest, AtTheCopyLimitAPurchaseTakesNoCoinAndAddsNothing) {
    struct Case {
        const char* what;
        int stock, obtained;  // of every item of the pack; the rest stands on the table
    };
    // The second row has room in stock, 999 998 copies, but none in the obtained count. The
    // refusal therefore has to look at both counts; testing the stock alone would let this
    // purchase through.
    const Case cases[] = {
        {"every copy in stock", kMaxCount, kMaxCount},
        {"one copy of each on the table", kMaxCount - 1, kMaxCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameData& r = data();
        // Three coins are there, so the refusal cannot come from the balance.
        r.Coin = 3;
        // Pack 3 holds D13 to D18, B03 and C03. All eight are put at the limit, so the outcome
        // does not depend on which item is drawn.
        for (int n = 13; n <= 18; ++n) r.Dlist[size_t(n)] = c.stock, r.DGet[size_t(n)] = c.obtained;
        r.Blist[3] = r.Clist[3] = c.stock;
        r.BGet[3] = r.CGet[3] = c.obtained;
        open();
        choose(3);
        at(kEffects)->get<pt::AudioChannel>()->stop();
        // A copy, not a reference: the whole record is compared afterwards, so a change to a list
        // or a count shows as well as a lost coin.
        const GameData before = data();
        buy->Buy();
        EXPECT_EQ(sounding(kEffects), std::vector<std::string>{"nocoin"});
        EXPECT_EQ(data(), before) << "no coin taken, nothing added";
        EXPECT_EQ(buy->GotItem, "");
        EXPECT_EQ(saves(), 0);
    }
}

TEST_F(ShopTest, ABuyBeforeAnyPackWasChosenTakesNoCoin) {
    data().Coin = 3;
    open();
    // The page is shown without pagesetting(), which leaves no pack chosen although the coins
    // would suffice.
    shop->BuyPage->setActive(true);
    buy->Buy();
    EXPECT_EQ(data().Coin, 3);
    EXPECT_EQ(buy->GotItem, "");
    EXPECT_TRUE(on(kPage + "/BuyButton"));
    EXPECT_EQ(saves(), 0);
}

// The purchase's rules on the record alone: no scene is built.
TEST_F(ShopTest, ADrawnItemIsRecordedAtOnceByTheRulesOfItsStock) {
    // The stock counts the copies not on the table, the obtained count the copies ever got, and
    // the list names the codes in hand. One purchase moves all three, and the cases set them apart
    // from each other.
    struct Case {
        const char* name;
        std::string code;
        int stockBefore, gotBefore;
        bool listedBefore, isNew;
        int stockAfter, gotAfter;
        std::vector<std::string> listAfter;
    };
    // Whether an item is new follows from the obtained count alone: 0 and -2 make it new, 1 and 2
    // do not, even where the stock is empty or the code already listed. Both counts simply rise by
    // one, also from a negative value, and a listed code is not listed twice.
    const Case cases[] = {
        {"never obtained", "D14", 0, 0, false, true, 1, 1, {"D14"}},
        {"its only copy on the table", "D14", 0, 1, false, false, 1, 2, {"D14"}},
        {"a copy in stock", "C03", 2, 2, true, false, 3, 3, {"C03"}},
        {"damaged: listed yet never obtained", "B03", 0, -2, true, true, 1, -1, {"B03"}},
        {"damaged: negative stock", "D14", -3, 1, false, false, -2, 2, {"D14"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameData& r = data();
        r.Coin = 5;
        // The first letter of the code picks the list, the stock and the obtained count together;
        // whatever is neither B nor C counts as a D item. These are references into the live
        // record, so they show the purchase without being fetched again.
        auto& list = c.code[0] == 'B' ? r.BItemList : c.code[0] == 'C' ? r.CItemList : r.DItemList;
        auto& stock = c.code[0] == 'B' ? r.Blist : c.code[0] == 'C' ? r.Clist : r.Dlist;
        auto& got = c.code[0] == 'B' ? r.BGet : c.code[0] == 'C' ? r.CGet : r.DGet;
        const size_t n = size_t(std::stoi(c.code.substr(1)));
        stock[n] = c.stockBefore;
        got[n] = c.gotBefore;
        list = c.listedBefore ? std::vector<std::string>{c.code} : std::vector<std::string>{};
        // A pack of eight copies of the code: whatever the draw, it is this one.
        pt::Random random;
        // Saves add up over the cases, so each one is measured against the number before it.
        const int savesBefore = saves();
        std::optional<PackDraw> draw =
            buyPack(DataManager::Instance(), std::vector<std::string>(8, c.code), random);
        ASSERT_TRUE(draw);
        EXPECT_EQ(saves(), savesBefore + 1) << "one save for the coin and the item";
        EXPECT_EQ(draw->item, c.code);
        EXPECT_EQ(draw->isNew, c.isNew);
        EXPECT_EQ(r.Coin, 4) << "one coin paid";
        EXPECT_EQ(stock[n], c.stockAfter) << "in the record as the game holds it";
        EXPECT_EQ(got[n], c.gotAfter) << "in the record as the game holds it";
        // This copy is read from the file, so the comparisons below cover the saved state and not
        // just the record in memory.
        GameData after = savedRecord();
        auto& savedStock = c.code[0] == 'B'   ? after.Blist
                           : c.code[0] == 'C' ? after.Clist
                                              : after.Dlist;
        auto& savedGot = c.code[0] == 'B' ? after.BGet : c.code[0] == 'C' ? after.CGet : after.DGet;
        auto& savedList = c.code[0] == 'B'   ? after.BItemList
                          : c.code[0] == 'C' ? after.CItemList
                                             : after.DItemList;
        EXPECT_EQ(after.Coin, 4) << "the coin is saved with its item";
        // Read back, a negative count of a damaged record is none.
        EXPECT_EQ(savedStock[n], std::max(0, c.stockAfter));
        // The B03 case ends at -1 in memory and reads back as 0, the negative D14 stock at -2 and
        // likewise 0.
        EXPECT_EQ(savedGot[n], std::max(0, c.gotAfter));
        EXPECT_EQ(savedList, c.listAfter);
    }
    // A count at the limit: the purchase takes nothing for it (the page says "nocoin"),
    // and recording one more copy leaves the count there.
    GameData& r = data();
    // Only D14 is put at the limit, and all eight entries of the pack below are D14, so every draw
    // meets a full count.
    r.Dlist[14] = r.DGet[14] = kMaxCount;
    const int saved = saves();
    pt::Random random;
    std::optional<PackDraw> atLimit =
        buyPack(DataManager::Instance(), std::vector<std::string>(8, "D14"), random);
    // The two refusals differ. A full count still returns a draw, with paid false, while a list
    // that is not eight codes long returns no draw at all. Callers have to test both.
    ASSERT_TRUE(atLimit);
    EXPECT_FALSE(atLimit->paid);
    EXPECT_FALSE(recordItem(r, "D14"));
    EXPECT_EQ(r.Dlist[14], kMaxCount);
    EXPECT_EQ(r.DGet[14], kMaxCount);
    EXPECT_FALSE(buyPack(DataManager::Instance(), {"D01", "D02"}, random)) << "not a pack of eight";
    // The 4 is left from the last case of the loop, which started with five coins and paid one.
    // Neither refusal touched it.
    EXPECT_EQ(data().Coin, 4);
    EXPECT_EQ(saves(), saved);
}

TEST_F(ShopTest, ABuyOpensThePackOnTheItemTheRecordGot) {
    data().Coin = 2;
    open();
    choose(3);
    buy->Buy();
    // The draw is random, so the test checks the form of the code, a letter and two digits, and
    // then compares the pictures with whatever came up.
    ASSERT_EQ(buy->GotItem.size(), 3u);
    EXPECT_EQ(savedRecord().Coin, 1);
    EXPECT_EQ(spriteAt(kPage + "/PackView/PackItem"), buy->GotItem + "v");
    EXPECT_EQ(spriteAt(kPage + "/PackView/PackItemView"), buy->GotItem + "v");
    EXPECT_FALSE(on(kPage + "/BuyButton")) << "hidden until the pack is put back";
}

TEST_F(ShopTest, TheResultPanelNamesTheItemInTheStoredLanguage) {
    struct Case {
        std::string lang, code, number, name;
    };
    // An empty name stands for the entry of the text table, which is looked up in the loop. The
    // names written out here fix the texts together with their line breaks.
    const Case cases[] = {
        {"Kor", "D07", "피규어07", "진흙길"},
        {"Kor", "B03", "스테이지03", ""},
        {"Kor", "C03", "음악03", "하나부터 시작하는\n요리교실"},
        {"Kor", "C04", "음악04", "나의 로파이\n플레이 리스트"},
        {"Kor", "C06", "음악06", "마을에 울려퍼지는\n피아노 소리"},
        {"Eng", "C03", "Music03", "Step-by-step cooking class"},  // English replaces no name
        {"Eng", "C12", "Music12", "The office elevator"},
        {"Jpn", "C12", "音楽12", "オフィスの\nエレベ-タ-"},
        {"Jpn", "D45", "フィギュア45", ""},
    };
    open();
    choose(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang + " " + c.code);
        // The scene was opened once, before the loop. The panel therefore has to read the language
        // at each itemget() and not keep the one from the start.
        data().Language = c.lang;
        // The code is set by hand in place of a purchase; itemget() takes the item from this field
        // and only the new-or-repeat answer from its argument.
        buy->GotItem = c.code;
        buy->itemget(false);
        EXPECT_TRUE(on(kPage + "/CheckPage"));
        EXPECT_EQ(labelAt(kPage + "/CheckPage/Window/ItemNum"), c.number);
        const std::string expectedName =
            c.name.empty() ? std::string(text::itemName(c.code, c.lang)) : c.name;
        EXPECT_EQ(labelAt(kPage + "/CheckPage/Window/ItemName"), expectedName);
    }
}

TEST_F(ShopTest, ANewItemGetsTheBadgeAndTheSparklesARepeatNeither) {
    open();
    choose(1);
    buy->GotItem = "D02";
    // The repeat stands between two new items, so the badge and the sparkles must go away again
    // and then come back.
    for (bool isNew : {true, false, true}) {
        at(kEffects)->get<pt::AudioChannel>()->stop();
        buy->itemget(isNew);
        EXPECT_EQ(on(kPage + "/CheckPage/Window/NewItemBadge"), isNew);
        EXPECT_EQ(on(kPage + "/CheckPage/Effect"), isNew);
        EXPECT_EQ(sounding(kEffects), std::vector<std::string>{isNew ? "newitem" : "item"});
    }
    // With an unknown language no label is written. The panel goes on showing the number of D02
    // although GotItem is already D03.
    data().Language = "Xyz";
    buy->GotItem = "D03";
    buy->itemget(false);
    EXPECT_EQ(labelAt(kPage + "/CheckPage/Window/ItemNum"), "피규어02")
        << "no language: the labels stay";
}

TEST_F(ShopTest, OnlyTheFourStepsOfTheOpeningAreDispatched) {
    open();
    choose(1);
    // The values lie just outside the steps one to four. The animator must not have played
    // anything after any of them.
    for (int other : {0, 5, -1}) {
        buy->ItemCheck(other);
        EXPECT_EQ(at(kPage + "/PackView")->get<pt::Animator>()->lastPlayed(), "") << other;
    }
}

TEST_F(ShopTest, WithoutTheDeveloperOptionNoCheatControlExists) {
    open();
    EXPECT_EQ(buy->cheatbutton, nullptr);
    EXPECT_EQ(game->find("Shop/BuyPage/cheatbutton"), nullptr);
}

TEST_F(ShopTest, TheDeveloperControlFillsTheFigurinesAndAddsAHundredCoins) {
    data().Coin = 950;
    data().DItemList = {"D05"};
    data().Dlist[5] = 2;
    data().BGet[3] = 1;
    // The scene is built by hand because the developer option has to be given while building. The
    // record is filled before that, and the shell and page pointers, which open() would set, are
    // fetched from this scene.
    game = std::make_unique<pt::Scene>();
    game->resources().setFolders("", PLUMTIK_BINARY_DIR "/assets");
    buildGameSceneWith(*game, {.dev = true});
    game->start();
    game->advance(0.1);
    shell = game->find("UI")->get<TitleManager>();
    buy = game->find("Shop/BuyPage")->get<BuyPage>();
    ASSERT_NE(buy->cheatbutton, nullptr);
    EXPECT_EQ(buy->cheatbutton->onClick.front().text, "BuyPage.cheat()");

    buy->cheatbutton->click();
    GameData after = savedRecord();
    // 950 + 100 goes past the cap and is saved that way; only the label beside the counter says
    // so.
    EXPECT_EQ(after.Coin, 1050);
    EXPECT_EQ(labelAt("UI/Coin/coinplus"), "MAX");
    // The list held D05 already, so 71 codes are added to it and not 72.
    EXPECT_EQ(after.DItemList.size(), 72u);
    EXPECT_EQ(after.DItemList.front(), "D05") << "the code already listed stays once";
    for (int n = 1; n <= 72; ++n) {
        // The counts are set to five, not raised by it: D05 had two copies in stock and ends at 5,
        // not 7.
        EXPECT_EQ(after.Dlist[size_t(n)], 5) << n;
        EXPECT_EQ(after.DGet[size_t(n)], 5) << n;
    }
    EXPECT_EQ(after.BGet[3], 1) << "stages and musics are not touched";
    // The control works once; after the click it can no longer be tapped.
    EXPECT_FALSE(buy->cheatbutton->interactable);
    // The cards follow at once: every one can be turned over.
    for (int n : {1, 72}) {
        // The first and the last figurine stand for the whole row. Their cards must show the new
        // counts without the collection being opened again.
        const std::string card =
            "Collection/CardPage/Scroll/Content/" + itemCode(kFigurine, n) + "_card";
        EXPECT_EQ(labelAt(card + "/Figure/Count"), "5/5") << n;
        EXPECT_TRUE(game->find(card + "/Turn")->get<pt::Button>()->interactable) << n;
    }
}
