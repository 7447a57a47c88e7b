// The character cards on the real card page: their looks by copies obtained,
// the turn (saved at once, for good), the popup, and damaged saves.
#include <fstream>

#include "CollectionFixture.h"
#include "state/SaveFile.h"
#include "text/TextTables.h"

TEST_F(CollectionTest, ACardsLookFollowsTheCopiesEverObtained) {
    struct Case {
        // The number serves as the index into DGet and as the card named in cardPath.
        int figurine;
        int copies;
        // The count is held between 0 and 5: -4 reads 0/5, while 7 and 1000 both read 5/5.
        const char* counter;
        // The turn opens at the fifth copy: four leave the button locked, five or more unlock it.
        bool turnable;
        // With no copies the picture is notget. From the first copy on it is D, the number in two
        // digits and v, so figurine 2 gives D02v.
        const char* picture;
    };
    // -4 and 1000 come from damaged saves: nothing found, and more than enough.
    const Case cases[] = {
        {1, 0, "0/5", false, "notget"}, {2, 1, "1/5", false, "D02v"},
        {3, 4, "4/5", false, "D03v"},   {4, 5, "5/5", true, "D04v"},
        {5, 7, "5/5", true, "D05v"},    {6, -4, "0/5", false, "notget"},
        {7, 1000, "5/5", true, "D07v"},
    };
    for (const Case& c : cases) data().DGet[size_t(c.figurine)] = c.copies;
    // Copies standing on the table count as much as copies in stock.
    data().Dlist[3] = 0;
    open();

    for (const Case& c : cases) {
        const std::string card = cardPath(c.figurine);
        EXPECT_EQ(labelAt(card + "/Figure/Count"), c.counter) << c.figurine;
        EXPECT_EQ(spriteAt(card + "/Figure"), c.picture) << c.figurine;
        EXPECT_EQ(usable(card + "/Turn"), c.turnable) << c.figurine;
        EXPECT_EQ(spriteAt(card + "/Turn"), c.turnable ? "UnlockButton" : "LockButton")
            << c.figurine;
        EXPECT_TRUE(shown(card + "/Turn")) << c.figurine;
        EXPECT_FALSE(usable(card)) << "no popup before the turn: " << c.figurine;
        // The first six cards share one back and card 7 has the next, so the cases cross that
        // border.
        EXPECT_EQ(spriteAt(card), c.figurine <= 6 ? "CardBack01" : "CardBack02");
    }
    EXPECT_EQ(game->resources().pictures().bytes(), 0u)
        << "the refresh decodes no picture: none has been drawn";

    // A card already turned shows its front whatever its count says.
    data().CardList[6] = true;
    // Card 6 still has -4 copies, so only its CardList flag can bring up the front. The flag was
    // set straight in the record, and the page needs a refresh to show it.
    cards->Refresh();
    EXPECT_EQ(spriteAt(cardPath(6)), "D06_card");
    EXPECT_FALSE(shown(cardPath(6) + "/Figure"));
    EXPECT_FALSE(shown(cardPath(6) + "/Turn"));
    EXPECT_TRUE(usable(cardPath(6)));

    // A second refresh changes nothing, and no refresh saves.
    cards->Refresh();
    EXPECT_EQ(labelAt(cardPath(5) + "/Figure/Count"), "5/5");
    EXPECT_EQ(spriteAt(cardPath(6)), "D06_card");
    EXPECT_FALSE(saveExists());
}

TEST_F(CollectionTest, EveryCardIsUpToDateAsSoonAsThePagesComeOn) {
    // Cards count from 1. Two copies each give a label that an untouched card, at 0/5, could not
    // show by chance, and reading cards 1 and 72 covers both ends of the list.
    for (int d = 1; d <= 72; ++d) data().DGet[size_t(d)] = 2;
    // Only 0.05 s are left after the pages come on, so a card filled in later than that fails
    // here.
    open(0.1);  // the pages came on at 0.05 s
    EXPECT_EQ(labelAt(cardPath(1) + "/Figure/Count"), "2/5");
    EXPECT_EQ(labelAt(cardPath(72) + "/Figure/Count"), "2/5");
    EXPECT_EQ(spriteAt(cardPath(72) + "/Figure"), "D72v");
}

TEST_F(CollectionTest, TurningACardSavesAtOnceAndTheTurnShowsItsFront) {
    data().DGet[7] = 5;
    data().Language = "Jpn";
    open();
    EXPECT_FALSE(at("Collection/CardPage")->activeSelf()) << "hidden when the book was created";
    at("Collection/CardPage")->setActive(true);

    at(cardPath(7) + "/Turn")->get<pt::Button>()->click();
    // No time is advanced between the click and this check, so the save has to happen inside the
    // click itself.
    ASSERT_TRUE(saveExists()) << "saved before the turn is seen";
    auto saved = parseSaveText(saveText());
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->data.CardList[7]);
    // The neighbour stays unturned: the click marks its own entry and not the next one.
    EXPECT_FALSE(saved->data.CardList[8]);
    EXPECT_FALSE(shown(cardPath(7) + "/Figure"));
    EXPECT_FALSE(shown(cardPath(7) + "/Turn"));
    EXPECT_EQ(at(cardPath(7))->get<pt::Animator>()->lastPlayed(), "Card_flip");
    ASSERT_FALSE(effects().empty()) << "no sound";
    EXPECT_EQ(effects().back(), "newitem");

    // The card narrows to its edge, then widens showing its front; tappable at the end.
    game->advance(0.1);
    // The checks fall at 0.1 s, 0.3 s and 0.8 s after the click. At the first the card is past 10
    // degrees and still shows its back, at the second it has its front but is not yet flat, and at
    // the third it is flat and can be tapped.
    const float narrowing = at(cardPath(7))->rotationY;
    EXPECT_GT(narrowing, 10);
    EXPECT_EQ(spriteAt(cardPath(7)), "CardBack02");
    game->advance(0.2);
    EXPECT_EQ(spriteAt(cardPath(7)), "D07_card");
    EXPECT_LT(at(cardPath(7))->rotationY, 90);
    EXPECT_FALSE(usable(cardPath(7)));
    game->advance(0.5);
    EXPECT_EQ(at(cardPath(7))->rotationY, 0);
    EXPECT_EQ(at(cardPath(7))->scale.x, 1);
    EXPECT_TRUE(usable(cardPath(7)));

    // The popup: the front, the character's texts, Japanese lines closer.
    at(cardPath(7))->get<pt::Button>()->click();
    EXPECT_TRUE(shown("Collection/Popup"));
    EXPECT_EQ(spriteAt("Collection/Popup/Window/Card"), "D07_card");
    EXPECT_EQ(labelAt("Collection/Popup/Window/Birthday/Text"), text::cardField("D07", "B", "Jpn"));
    EXPECT_EQ(labelAt("Collection/Popup/Window/Name"), text::cardField("D07", "name", "Jpn"));
    EXPECT_EQ(labelAt("Collection/Popup/Window/Bubble/Line"), text::cardField("D07", "P", "Jpn"));
    auto* line = at("Collection/Popup/Window/Bubble/Line")->get<pt::Label>();
    EXPECT_EQ(line->lineGap, -40);
    // The same label is read after each call, so cardinfo has to set the gap afresh every time.
    // Jpn comes last to show that the gap goes back to -40 after the others left it at -10.
    for (auto [lang, gap] :
         {std::pair{"Kor", -10.0f}, {"Eng", -10.0f}, {"Fra", -10.0f}, {"Jpn", -40.0f}}) {
        data().Language = lang;
        card(7).cardinfo();
        EXPECT_EQ(line->lineGap, gap) << lang;
    }
    ASSERT_FALSE(effects().empty()) << "no sound";
    EXPECT_EQ(effects().back(), "slide2");

    // Turned is final: another turn saves nothing more, a refresh keeps the front.
    const std::string before = saveText();
    // This works as a marker: if cardview or Refresh saved, the new Coin would go into the file
    // and the comparison with the earlier text would fail.
    data().Coin = 3;  // a change the player did not save
    card(7).cardview();
    cards->Refresh();
    EXPECT_EQ(saveText(), before);
    game->advance(1);
    EXPECT_EQ(spriteAt(cardPath(7)), "D07_card");
}

TEST_F(CollectionTest, ACardNamedWithoutANumberIsLeftAlone) {
    data().Language = "Eng";
    open();
    pt::Object* odd = at(cardPath(9));
    // Renamed only after opening, so the card was set up under its proper name. From here on
    // cardPath(9) no longer leads to it, and the checks below spell out the new path.
    odd->name = "Dxx_card";
    data().DGet[9] = 5;
    data().CardList[9] = true;
    cards->Refresh();
    CardScript& script = *odd->get<CardScript>();
    script.cardview();
    script.cardinfo();
    // Five copies and the turned flag were both set for entry 9 before the refresh. A label still
    // at 0/5 shows that neither reached the card.
    EXPECT_EQ(labelAt(kList + "/Dxx_card/Figure/Count"), "0/5");
    EXPECT_TRUE(shown(kList + "/Dxx_card/Turn")) << "its turn did nothing";
    EXPECT_FALSE(saveExists());
    EXPECT_EQ(labelAt("Collection/Popup/Window/Name"), "Blank card");
}

TEST_F(CollectionTest, ASaveWithAShortCardListLoadsItsCardsAndSavesNothing) {
    GameData record = newGameRecord();
    record.Tutorial = true;
    record.DGet[3] = 5;
    record.CardList[2] = true;
    nlohmann::ordered_json j = toJson(record);
    // Only entries 0 to 3 are in the file, with card 2 turned. Cards 4 to 72 have no entry at all
    // and must still load.
    j["CardList"] = nlohmann::json::array({false, false, true, false});
    j["DGet"][4] = -4;
    const std::string text = j.dump();
    // Drops the record held in memory, so the looks checked below have to come from the file
    // written next.
    DataManager::reset();
    { std::ofstream(DataManager::Instance().savePath()) << text; }
    open();

    EXPECT_EQ(spriteAt(cardPath(2)), "D02_card");
    EXPECT_EQ(labelAt(cardPath(3) + "/Figure/Count"), "5/5");
    EXPECT_EQ(labelAt(cardPath(4) + "/Figure/Count"), "0/5");
    EXPECT_EQ(labelAt(cardPath(72) + "/Figure/Count"), "0/5");
    book->View("D04");
    EXPECT_EQ(book->Viewnum->text, "???");
    // The raw text is compared, not the parsed record, so even a save that only mended the short
    // list or the -4 would be noticed.
    EXPECT_EQ(saveText(), text) << "the file stays as it was until the player does something";
}
