// The collection book and the character cards played through the script driver
// on prepared saves: the pages walked with the arrows, the item view, a card
// turned over and still turned after a restart, the popup in Japanese, and a
// damaged save browsed without a crash or a write.
#include <string>
#include <vector>

#include "../e2e_table/TablePlay.h"
#include "text/TextTables.h"

namespace {

// Paths into the scene dump, each built on the one before where it nests. They also serve as tap
// targets in the scripts, so an object moved in the scene must be moved here too.
const std::string kBook = "Collection/Book";
const std::string kPages = kBook + "/collector";
const std::string kList = "Collection/CardPage/Scroll/Content";
// The script that starts a fresh run, used right after a record is prepared or the session reset.
// It has no newline at its end, so a step appended to it has to begin with one.
const std::string kOpen = "wait 3.2\ntap UI/Navigation/CollectButton\nwait 0.2";

GameData recordIn(const char* lang) {
    GameData r = newGameRecord();
    r.Tutorial = true;
    r.Language = lang;
    return r;
}

// Page names carry two digits: 1 gives "B01" and 12 gives "B12". The padding holds for 1 to 99.
std::string pageCode(int p) {
    return (p < 10 ? "B0" : "B") + std::to_string(p);
}

}  // namespace

class CollectPlay : public TablePlay {
protected:
    // The page objects shown, by name.
    static std::vector<std::string> shownPages(const nlohmann::json& d) {
        // Looks at all twelve pages rather than stopping at the first active one, so comparing the
        // result with a one-element list fails both when two pages show together and when none
        // does.
        std::vector<std::string> shown;
        for (int p = 1; p <= 12; ++p)
            if (object(d, kPages + "/" + pageCode(p))["active"] == true)
                shown.push_back(pageCode(p));
        return shown;
    }
};

TEST_F(CollectPlay, TheArrowsWalkThePagesOneAtATimeAndStopAtBothEnds) {
    prepare(recordIn("Eng"));
    // The save's bytes before anything is tapped, compared again at the end of the test.
    const std::string prepared = e2e::readAll(savePath());
    auto d = step(kOpen);
    EXPECT_EQ(object(d, "Collection")["order"], -15);

    struct Arrows {
        const char* prevLook;
        bool prevUsable;
        const char* nextLook;
        bool nextUsable;
    };
    // Only the ends differ: page 1 has a dead left arrow and page 12 a dead right one, while pages
    // 2 to 11 have both live.
    auto arrowsOn = [](int page) {
        if (page == 1) return Arrows{"deadB", false, "liveB", true};
        if (page == 12) return Arrows{"liveB", true, "deadB", false};
        return Arrows{"liveB", true, "liveB", true};
    };
    // Everything that must change together when a page turns. For page 3 that is B03 alone shown,
    // the title "Collection 03", a filled dot in third place among twelve, and both arrows live.
    auto check = [&](const nlohmann::json& dump, int page) {
        EXPECT_EQ(shownPages(dump), std::vector<std::string>{pageCode(page)}) << page;
        const std::string number = (page < 10 ? "0" : "") + std::to_string(page);
        EXPECT_EQ(object(dump, kBook + "/Title")["label"], "Collection " + number);
        std::string dots;
        for (int p = 1; p <= 12; ++p) dots += p == page ? "●" : "○";
        EXPECT_EQ(object(dump, kBook + "/Navigation")["label"], dots);
        const Arrows a = arrowsOn(page);
        EXPECT_EQ(object(dump, kBook + "/PrevB")["sprite"], a.prevLook) << page;
        EXPECT_EQ(object(dump, kBook + "/PrevB")["interactable"], a.prevUsable) << page;
        EXPECT_EQ(object(dump, kBook + "/NextB")["sprite"], a.nextLook) << page;
        EXPECT_EQ(object(dump, kBook + "/NextB")["interactable"], a.nextUsable) << page;
    };
    check(d, 1);
    EXPECT_EQ(object(d, kBook + "/PackTitle")["label"], "Room Sounds");

    // Eleven taps lead from page 1 to page 12, each checked. The tap after the loop lands on the
    // dead arrow and must leave page 12 in place, neither wrapping to page 1 nor running past the
    // end.
    for (int page = 2; page <= 12; ++page) check(step("tap " + kBook + "/NextB\nwait 0.1"), page);
    d = step("tap " + kBook + "/NextB\nwait 0.1");
    check(d, 12);
    EXPECT_EQ(object(d, kBook + "/PackTitle")["label"], "Peak Time Office");
    for (int page = 11; page >= 1; --page) check(step("tap " + kBook + "/PrevB\nwait 0.1"), page);
    check(step("tap " + kBook + "/PrevB\nwait 0.1"), 1);

    // The page stays where it was while the book is away.
    step("tap " + kBook + "/NextB\ntap " + kBook + "/collectionBack\nwait 0.1");
    // The book was left on page 2. The session is the same one, so the page is remembered in the
    // run and not in the save, which the next check requires to be unchanged.
    check(step("tap UI/Navigation/CollectButton\nwait 0.1"), 2);
    EXPECT_EQ(e2e::readAll(savePath()), prepared) << "browsing saves nothing";
}

TEST_F(CollectPlay, TheItemViewShowsAFoundItemAndQuestionMarksForOneNeverFound) {
    GameData r = recordIn("Eng");
    r.DGet[2] = 1;  // placed on the table: no copy in stock
    r.Slot[1] = "D02";
    prepare(r);

    auto d = step(kOpen + "\ntap " + kPages + "/B01/D02\nwait 0.2");
    EXPECT_EQ(object(d, "Collection/ItemView")["active"], true);
    EXPECT_EQ(object(d, "Collection/ItemView/Window/Kind")["label"], "Figurine 02");
    EXPECT_EQ(object(d, "Collection/ItemView/Window/Name")["label"], "Washing machine");
    EXPECT_EQ(object(d, "Collection/ItemView/Window/Picture")["sprite"], "D02v");
    EXPECT_EQ(object(d, kPages + "/B01/D02")["sprite"], "Col_CD02");

    d = step("tap Collection/ItemView/Window/Close\nwait 0.1");
    EXPECT_EQ(object(d, "Collection/ItemView")["active"], false);
    // The record sets nothing for C01, so it stands for an item never found: the view hides even
    // its kind and number, and the page keeps the blank picture.
    d = step("tap " + kPages + "/B01/C01\nwait 0.2");
    EXPECT_EQ(object(d, "Collection/ItemView/Window/Kind")["label"], "???");
    EXPECT_EQ(object(d, "Collection/ItemView/Window/Name")["label"], "???");
    EXPECT_EQ(object(d, "Collection/ItemView/Window/Picture")["sprite"], "notget");
    EXPECT_EQ(object(d, kPages + "/B01/C01")["sprite"], "Col_none01");
    d = step("tap Collection/ItemView/Dim\nwait 0.1");
    EXPECT_EQ(object(d, "Collection/ItemView")["active"], false)
        << "a tap beside the view closes it too";
}

TEST_F(CollectPlay, ATurnedCardIsSavedAtOnceStaysTurnedAfterARestartAndOpensItsPopup) {
    GameData r = recordIn("Jpn");
    // One figurine exactly at the five copies a card needs and its neighbour one short, so the two
    // cards show both sides of the limit: 5/5 can be turned, 4/5 cannot.
    r.DGet[40] = 5;
    r.DGet[41] = 4;
    prepare(r);
    const std::string card = kList + "/D40_card";

    auto d = step(kOpen + "\ntap " + kBook +
                  "/CardButton\nwait 0.2\nscroll Collection/CardPage/Scroll 5200\nwait 0.2");
    EXPECT_EQ(object(d, "Collection/CardPage")["active"], true);
    EXPECT_EQ(object(d, "Collection/CardPage/Title")["label"], "キャラクタ-カ-ド");
    EXPECT_EQ(object(d, card + "/Figure/Count")["label"], "5/5");
    EXPECT_EQ(object(d, card + "/Turn")["interactable"], true);
    EXPECT_EQ(object(d, kList + "/D41_card/Figure/Count")["label"], "4/5");
    EXPECT_EQ(object(d, kList + "/D41_card/Turn")["interactable"], false);

    d = step("tap " + card + "/Turn");
    EXPECT_TRUE(saved().CardList[40]) << "saved as the card starts to turn";
    EXPECT_EQ(object(d, card)["anim"], "Card_flip");
    // Once the turn is over the card itself takes taps. The popup is opened further down by
    // tapping the card, not its Turn button.
    d = step("wait 1");
    EXPECT_EQ(object(d, card)["sprite"], "D40_card");
    EXPECT_EQ(object(d, card)["interactable"], true);

    // A new run reads the card back turned.
    session.reset();
    // The record is not prepared again here, since that would replace the save the first run
    // wrote. The scroll is repeated because the new session starts with a new scene.
    d = step(kOpen + "\ntap " + kBook +
             "/CardButton\nwait 0.2\nscroll Collection/CardPage/Scroll 5200\nwait 0.2");
    EXPECT_EQ(object(d, card)["sprite"], "D40_card");
    EXPECT_EQ(object(d, card + "/Figure")["active"], false);
    EXPECT_EQ(object(d, card + "/Turn")["active"], false);

    d = step("tap " + card + "\nwait 0.2");
    EXPECT_EQ(object(d, "Collection/Popup")["active"], true);
    EXPECT_EQ(object(d, "Collection/Popup/Window/Card")["sprite"], "D40_card");
    // Taken from the current dump and used before the next step assigns a new one to d.
    const auto& line = object(d, "Collection/Popup/Window/Bubble/Line");
    EXPECT_EQ(line["lineGap"], -40.0);
    EXPECT_EQ(line["label"], text::cardField("D40", "P", "Jpn"));
    EXPECT_EQ(object(d, "Collection/Popup/Window/Name")["label"],
              text::cardField("D40", "name", "Jpn"));
    EXPECT_EQ(object(d, "Collection/Popup/Window/Likes/Text")["label"],
              text::cardField("D40", "L", "Jpn"));
    EXPECT_EQ(object(d, "Collection/Popup/Window/Dislikes/Text")["label"],
              text::cardField("D40", "D", "Jpn"));
    EXPECT_EQ(object(d, "Collection/Popup/Window/Birthday/Text")["label"],
              text::cardField("D40", "B", "Jpn"));
    d = step("tap Collection/Popup/Window/Close\ntap Collection/CardPage/Back\nwait 0.1");
    EXPECT_EQ(object(d, "Collection/Popup")["active"], false);
    EXPECT_EQ(object(d, "Collection/CardPage")["active"], false);
    EXPECT_EQ(object(d, kBook)["active"], true);
}

TEST_F(CollectPlay, PurchasesBringTheBookAndTheCardsUpToDate) {
    // Pack 1 found but for its last figurine; its fifth figurine has four copies.
    options.seed = 3;
    // Figurine 6 is the only item of pack 1 left without a copy, and figurine 5 is one copy short
    // of its card. One draw of each is what the loop below waits for.
    GameData r = recordIn("Eng");
    r.Coin = 30;
    r.BGet[1] = r.CGet[1] = 1;
    for (int d = 1; d <= 4; ++d) r.DGet[size_t(d)] = 1;
    r.DGet[5] = 4;
    prepare(r);
    const std::string buy = "Shop/BuyPage";
    const std::string card = kList + "/D05_card";
    auto d =
        step("wait 3.2\ntap UI/Navigation/ShopButton\nwait 0.2\ntap Shop/Packs/Pack01\nwait 0.2");
    EXPECT_EQ(object(d, card + "/Figure/Count")["label"], "4/5");
    EXPECT_EQ(object(d, kPages + "/B01/pack1")["active"], false);

    // Buy until both have come: every other item of the pack, and each of the two
    // after its first copy, is a repeat.
    bool fifth = false, sixth = false;
    // Each pass makes one purchase and compares the record before and after it to learn what was
    // drawn. The limit of 30 ends the loop if one of the two never comes.
    for (int purchase = 0; purchase < 30 && !(fifth && sixth); ++purchase) {
        const GameData before = record(d);
        // Stops just short of the 2.1 s at which the cards are refreshed. Both branches then wait
        // 0.1 s more, reaching 2.15 s, so the record is seen changed first and the card after it.
        d = step("tap " + buy + "/BuyButton\nwait 2.05");
        const GameData after = record(d);
        if (after.DGet[5] > before.DGet[5] && !fifth) {
            fifth = true;
            EXPECT_EQ(object(d, card + "/Figure/Count")["label"], "4/5")
                << "the cards wait for 2.1 s";
            d = step("wait 0.1");
            EXPECT_EQ(object(d, card + "/Figure/Count")["label"], "5/5");
            EXPECT_EQ(object(d, card + "/Turn")["interactable"], true);
            EXPECT_EQ(object(d, card + "/Turn")["sprite"], "UnlockButton");
        } else {
            d = step("wait 0.1");
        }
        // Judged from the saved copy "after", as d has moved on by now. A first copy goes through
        // two touches, TouchA then TouchB, while a repeat needs only TouchC; the fifth figurine
        // already had copies, so it takes the repeat's way.
        if (after.DGet[6] > before.DGet[6] && !sixth) {
            sixth = true;
            EXPECT_EQ(object(d, kPages + "/B01/pack1")["active"], false)
                << "not before the result panel";
            d = step("tap " + buy + "/TouchA\nwait 0.6\ntap " + buy + "/TouchB\nwait 1.1");
            EXPECT_EQ(object(d, kPages + "/B01/D06")["sprite"], "Col_CD06");
            EXPECT_EQ(object(d, kPages + "/B01/pack1")["active"], true)
                << "the sixth figurine completes the pack";
        } else {
            d = step("tap " + buy + "/TouchC\nwait 1.1");
        }
        // Both ways end on the check page, which has to be closed with OK before the next pass can
        // buy again.
        EXPECT_EQ(object(d, buy + "/CheckPage")["active"], true);
        d = step("tap " + buy + "/CheckPage/Window/OK\nwait 1.1");
    }
    // The checks on the two figurines run only when they are drawn. Without this line a run that
    // never drew them would pass with nothing tested.
    ASSERT_TRUE(fifth && sixth) << "both figurines drawn";
}

TEST_F(CollectPlay, ADamagedSaveIsBrowsedWithoutACrashOrAWrite) {
    GameData r = recordIn("Kor");
    r.CardList[5] = true;
    // The damage is done on the JSON: a count below zero, a count far above five, and a card list
    // that ends at index 5, leaving D06 and later cards without an entry.
    nlohmann::ordered_json j = toJson(r);
    j["DGet"][1] = -4;
    j["DGet"][2] = 1000;
    j["CardList"] = nlohmann::json::array({false, false, false, false, false, true});
    const std::string text = j.dump();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the session starts and reads it.
    std::ofstream(savePath()) << text;

    auto d = step(kOpen + "\ntap " + kPages +
                  "/B01/D01\nwait 0.1\ntap Collection/ItemView/Window/Close\n"
                  "tap " +
                  kPages + "/B01/D02\nwait 0.1");
    // The count of 1000 is taken as found, so the view names the item, while -4 leaves D01 blank
    // on the page.
    EXPECT_EQ(object(d, "Collection/ItemView/Window/Kind")["label"], "피규어 02");
    EXPECT_EQ(object(d, kPages + "/B01/D01")["sprite"], "Col_none01");
    d = step("tap Collection/ItemView/Window/Close\ntap " + kBook + "/CardButton\nwait 0.2");
    // Counts are held between 0 and 5 for display: -4 reads 0/5 and 1000 reads 5/5.
    EXPECT_EQ(object(d, kList + "/D01_card/Figure/Count")["label"], "0/5");
    EXPECT_EQ(object(d, kList + "/D02_card/Figure/Count")["label"], "5/5");
    // D05 shows its front although the test gives it no copies: the turned state comes from the
    // card list, not from the count.
    EXPECT_EQ(object(d, kList + "/D05_card")["sprite"], "D05_card");
    EXPECT_EQ(object(d, kList + "/D06_card/Figure/Count")["label"], "0/5");
    d = step("tap Collection/CardPage/Back\ntap " + kBook + "/collectionBack\nwait 0.1");
    // An exact match also means the odd values were not put right on disk; they are only limited
    // where they are shown.
    EXPECT_EQ(e2e::readAll(savePath()), text) << "nothing the player did needed a save";
}
