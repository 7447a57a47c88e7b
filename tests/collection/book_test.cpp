// The collection book on the real page: tiles and completion marks from the
// obtained counts, the item view, the headings by language.
#include <fstream>

#include "CollectionFixture.h"

namespace {
const std::string kPages = "Collection/Book/collector";
}

TEST_F(CollectionTest, TilesShowWhatWasEverObtainedAndMarksOnlyWholePacks) {
    // Pack 3 with its stage, music and five of six figurines; one copy placed on
    // the table (stock 0) counts as much as one in stock.
    data().BGet[3] = 1;
    data().CGet[3] = 2;
    for (int d = 13; d <= 17; ++d) data().DGet[d] = 1;
    data().Dlist[13] = 0;
    data().BGet[5] = -4;  // a damaged count is nothing found
    open();

    const std::string page = kPages + "/B03";
    EXPECT_EQ(spriteAt(page), "Col_03");
    EXPECT_EQ(spriteAt(page + "/C03"), "C03");
    EXPECT_EQ(spriteAt(page + "/D13"), "Col_CD13");
    EXPECT_EQ(spriteAt(page + "/D17"), "Col_CD17");
    EXPECT_EQ(spriteAt(page + "/D18"), "Col_none03") << "not obtained yet";
    EXPECT_EQ(spriteAt(kPages + "/B05"), "Col_none05");
    EXPECT_FALSE(at(page + "/pack3")->activeSelf()) << "five of six figurines";

    data().DGet[18] = 1;
    book->Refresh();
    EXPECT_EQ(spriteAt(page + "/D18"), "Col_CD18");
    EXPECT_TRUE(at(page + "/pack3")->activeSelf());
    EXPECT_EQ(book->mark(3), at(page + "/pack3"));
    for (int p : {1, 2, 4, 12}) EXPECT_FALSE(book->mark(p)->activeSelf()) << p;

    // Nothing is ever set back, even if the counts were.
    data().DGet[18] = 0;
    data().BGet[3] = 0;
    book->Refresh();
    EXPECT_EQ(spriteAt(page + "/D18"), "Col_CD18");
    EXPECT_EQ(spriteAt(page), "Col_03");
    EXPECT_TRUE(at(page + "/pack3")->activeSelf());
    EXPECT_FALSE(saveExists()) << "looking at the book saves nothing";
}

TEST_F(CollectionTest, TheItemViewNamesObtainedItemsAndHidesTheOthers) {
    data().DGet[7] = 1;
    data().CGet[3] = 1;
    data().CGet[4] = 1;
    data().CGet[12] = 1;
    data().BGet[2] = 1000;
    open();

    struct Case {
        const char* code;
        const char* lang;
        const char* kind;
        const char* name;
        const char* picture;
    };
    const Case cases[] = {
        {"D07", "Eng", "Figurine 07", "Muddy road", "D07v"},
        {"D07", "Kor", "피규어 07", nullptr, "D07v"},
        {"B02", "Jpn", "ステージ 02", "土砂降りの日", "B02v"},
        {"C03", "Eng", "Music 03", "Step-by-step\ncooking class", "C03v"},
        {"C03", "Kor", "음악 03", "하나부터 시작하는<br>요리교실", "C03v"},
        {"C03", "Jpn", "音楽 03", "一から始まる料理教室", "C03v"},
        {"C04", "Kor", "음악 04", "나의 로파이<br>플레이리스트", "C04v"},
        {"C12", "Jpn", "音楽 12", "オフィスのエレベ-タ-", "C12v"},
        {"D08", "Eng", "???", "???", "notget"},
        {"C06", "Kor", "???", "???", "notget"},
        {"B01", "Jpn", "???", "???", "notget"},
    };
    for (const Case& c : cases) {
        data().Language = c.lang;
        book->View(c.code);
        EXPECT_EQ(book->Viewnum->text, c.kind) << c.code << " " << c.lang;
        if (c.name) {
            EXPECT_EQ(book->ViewTitle->text, c.name) << c.code << " " << c.lang;
        }
        EXPECT_EQ(book->ViewImage->sprite->name, c.picture) << c.code << " " << c.lang;
    }

    // Another language keeps the kind line but names and shows the item.
    data().Language = "Eng";
    book->View("C12");
    data().Language = "Fra";
    book->View("D07");
    EXPECT_EQ(book->Viewnum->text, "Music 12");
    EXPECT_EQ(book->ViewImage->sprite->name, "D07v");

    // Codes that name no tile change nothing.
    data().Language = "Eng";
    book->View("D07");
    for (const char* bad : {"X07", "D7", "D", "", "D99", "E12"}) {
        book->View(bad);
        EXPECT_EQ(book->Viewnum->text, "Figurine 07") << bad;
        EXPECT_EQ(book->ViewTitle->text, "Muddy road") << bad;
    }
}

TEST_F(CollectionTest, HeadingsFollowTheLanguageAtTheNextPageset) {
    data().Language = "Jpn";
    open();
    EXPECT_EQ(labelAt("Collection/Book/Title"), "コレクション 01");
    EXPECT_EQ(labelAt("Collection/Book/PackTitle"), "部屋の中の音");
    EXPECT_EQ(labelAt("Collection/CardPage/Title"), "キャラクタ-カ-ド");
    EXPECT_EQ(labelAt("Collection/CardPage/Line"), "5つのフィギュアを集めてカ-ドを裏返そう!");

    book->next();
    data().Language = "Kor";
    EXPECT_EQ(labelAt("Collection/Book/Title"), "コレクション 02");
    book->pageset();
    EXPECT_EQ(labelAt("Collection/Book/Title"), "컬렉션 02");
    EXPECT_EQ(labelAt("Collection/Book/PackTitle"), "비 오는 날");
    EXPECT_EQ(labelAt("Collection/CardPage/Title"), "キャラクタ-カ-ド")
        << "the card page waits for cardpagetext";
    book->cardpagetext("Eng");
    EXPECT_EQ(labelAt("Collection/CardPage/Title"), "Character Card");
    EXPECT_EQ(labelAt("Collection/CardPage/Line"), "Collect five figurines and flip the card!");

    // A code none of the three leaves every text as it was.
    data().Language = "kor";
    book->pageset();
    book->cardpagetext("kor");
    book->scripts("Eng", 13);
    book->scripts("Eng", 0);
    EXPECT_EQ(labelAt("Collection/Book/Title"), "컬렉션 02");
    EXPECT_EQ(labelAt("Collection/CardPage/Title"), "Character Card");
    EXPECT_EQ(labelAt("Collection/Book/Navigation"), "○●○○○○○○○○○○");
}
