// The shop's list and the purchase page's choice of pack, coin test and show steps.
#include <functional>

#include "ShopFixture.h"
#include "state/Catalogue.h"

TEST_F(ShopTest, TheShopListsThePacksAndTheToyInTheStoredLanguage) {
    struct Case {
        std::string lang, first, last, toy;
    };
    const Case cases[] = {
        {"Kor", "방 안의 소리", "피크타임 사무실", "장난감"},
        {"Eng", "Room Sounds", "Peak Time Office", "Toys"},
        {"Jpn", "部屋の中の音", "ピ-クタイムのオフィス", "おもちゃ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        // The language is read when the scene opens, so each case needs a fresh record and a new
        // scene.
        DataManager::reset();
        data().Language = c.lang;
        open();
        EXPECT_EQ(labelAt("Shop/Packs/Pack01/Title"), c.first);
        EXPECT_EQ(labelAt("Shop/Packs/Pack12/Title"), c.last);
        EXPECT_EQ(labelAt("Shop/ToyEntry/ToyText"), c.toy);
        EXPECT_EQ(spriteAt("Shop/Packs/Pack07/Picture"), "Pack07");
        EXPECT_FALSE(on(kPage)) << "the purchase page waits for a pack";
    }
    // LangSet works on the labels directly. The record still holds "Jpn" from the last case, and
    // the titles turn English all the same.
    shop->LangSet("Eng");
    EXPECT_EQ(labelAt("Shop/Packs/Pack03/Title"), "Happy Kitchen");
    EXPECT_EQ(labelAt("Shop/ToyEntry/ToyText"), "Toys");
    // The name has to match letter for letter; "eng" is no language, so the English titles from
    // the call above stay.
    shop->LangSet("eng");
    EXPECT_EQ(labelAt("Shop/Packs/Pack03/Title"), "Happy Kitchen")
        << "no language: the labels stay";
}

TEST_F(ShopTest, ThePurchasePageHoldsEachPacksEightCodesInCatalogueOrder) {
    open();
    choose(1);
    EXPECT_EQ(buy->Pack03List,
              (std::vector<std::string>{"B03", "C03", "D13", "D14", "D15", "D16", "D17", "D18"}));
    EXPECT_EQ(buy->Pack12List,
              (std::vector<std::string>{"B12", "C12", "D67", "D68", "D69", "D70", "D71", "D72"}));
    // Pack n holds stage n, music n and the six figurines from 6n - 5 to 6n, as in pack 3 with 13
    // to 18 and pack 12 with 67 to 72. The page's lists must agree with the catalogue for each
    // pack.
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(*buy->packList(n), packCodes(n)) << n;
}

TEST_F(ShopTest, AChoiceOutsideTheTwelvePacksKeepsThePackChosenBefore) {
    data().Language = "Eng";
    open();
    // Zero means that no pack has been chosen yet. It is not a choice itself, so pagesetting(0) is
    // turned down below like 13.
    EXPECT_EQ(buy->chosenPack(), 0);
    choose(5);
    for (int wrong : {0, 13, -1, 99}) {
        buy->pagesetting(wrong);
        EXPECT_EQ(buy->chosenPack(), 5) << wrong;
        EXPECT_EQ(spriteAt(kPage + "/PackView/Pack"), "Pack05");
        EXPECT_EQ(labelAt(kPage + "/packname"), "Beach Walk");
    }
    data().Language = "Xyz";
    // The choice and the picture do not depend on the language, but the title does. Pack 6 is
    // taken up while the title is still that of pack 5.
    buy->pagesetting(6);
    EXPECT_EQ(spriteAt(kPage + "/PackView/Pack"), "Pack06");
    EXPECT_EQ(labelAt(kPage + "/packname"), "Beach Walk") << "no language: the title stays";
}

TEST_F(ShopTest, TheBuyControlLooksLikeWhatTheWalletCanPay) {
    open();
    struct Case {
        int coins;
        const char* look;
        bool buyable;
    };
    for (const Case c : {Case{0, "cantbuy", false}, Case{-3, "cantbuy", false},
                         Case{1, "canbuy", true}, Case{1000, "canbuy", true}}) {
        SCOPED_TRACE(c.coins);
        data().Coin = c.coins;
        // The page is hidden first so that choose() really shows it again, and the look is worked
        // out from the balance just written.
        shop->BuyPage->setActive(false);
        choose(2);
        EXPECT_EQ(spriteAt(kPage + "/BuyButton"), c.look);
        EXPECT_EQ(buy->canPay(), c.buyable);
        // The look alone tells that the wallet is empty. The control must still take the tap,
        // since Buy() is what answers with the "nocoin" sound.
        EXPECT_TRUE(at(kPage + "/BuyButton")->get<pt::Button>()->interactable)
            << "an empty wallet still taps";
    }
    // The last case wrote 1000 straight into the record without telling the counter. Showing the
    // page made it redraw, and the redraw caps the count.
    EXPECT_EQ(labelAt("UI/Coin/CoinText"), "999") << "showing the page redraws the capped count";
}

// Coins that come while the page is open (an advert's, the charger's) buy at
// once, and coins spent elsewhere are no longer offered; the page was not shown
// again in between.
TEST_F(ShopTest, TheBuyControlFollowsTheBalanceWhileThePageIsOpen) {
    data().Coin = 0;
    open();
    choose(3);
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* look;
    };
    // The balance goes 0, 3, 0, 1 through the rows. The third change writes to the record without
    // any call to the shell, so the page has to look at the balance itself and cannot wait to be
    // told.
    const Case cases[] = {
        {"three coins paid", [&] { shell->givecoin(3); }, "canbuy"},
        {"three spent", [&] { shell->coinless(3); }, "cantbuy"},
        {"one booked", [&] { data().Coin += 1; }, "canbuy"},
    };
    for (const Case& c : cases) {
        c.change();
        // One frame at 60 per second is all the page gets to notice the change.
        game->advance(1.0 / 60);
        EXPECT_EQ(spriteAt(kPage + "/BuyButton"), c.look) << c.what;
    }
    // The tap goes through the button and not through Buy(), so that the control itself is shown
    // to work. It spends the one coin of the last row.
    at(kPage + "/BuyButton")->get<pt::Button>()->click();
    EXPECT_EQ(data().Coin, 0) << "the coin booked while the page was open bought a pack";
    EXPECT_FALSE(on(kPage + "/BuyButton")) << "the opening runs";
}

TEST_F(ShopTest, ShowingThePageHidesTheTapAreasAndTheResultWhateverWasLeft) {
    data().Language = "Jpn";
    open();
    choose(1);
    // These parts are switched on by hand, as an opening broken off halfway would leave them.
    // Hiding and showing the page must clear them.
    for (const char* part : {"/TouchA", "/TouchB", "/TouchC", "/CheckPage"})
        at(kPage + part)->setActive(true);
    shop->BuyPage->setActive(false);
    choose(1);
    for (const char* part : {"/TouchA", "/TouchB", "/TouchC", "/CheckPage"})
        EXPECT_FALSE(on(kPage + part)) << part;
    EXPECT_EQ(labelAt(kPage + "/TouchA/taptext"), "タップして続ける");

    // Later language changes reach the titles, not the tap captions.
    data().Language = "Eng";
    shop->LangSet("Eng");
    // The page stays open here, so pagesetting() alone rewrites the title in the new language.
    buy->pagesetting(1);
    EXPECT_EQ(labelAt(kPage + "/packname"), "Room Sounds");
    EXPECT_EQ(labelAt(kPage + "/TouchC/taptext"), "タップして続ける");
}
