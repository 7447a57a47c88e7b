// The text component: lookups in the record's language and their holders.
#include "text/Scripts.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/Object.h"
#include "shell/TitleManager.h"
#include "state/DataManager.h"

namespace {

// The title shell's object as the scene builds it: TitleManager and Scripts on
// one object, Scripts' Main pointing at it. Every test gets its own data folder.
class ScriptsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name both go into the folder name, so tests run side by
        // side in separate processes do not write into each other's saves.
        root = std::filesystem::temp_directory_path() /
               ("plumtik-text-tests-" + std::to_string(::getpid()) + "-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
        DataManager::configure({(root / "data").string(), (root / "cache").string()});
        shell = title.add<TitleManager>();
        scripts = title.add<Scripts>();
        scripts->Main = &title;
    }
    // DataManager is one shared instance, so it is reset after each test; a language set by one
    // test could otherwise still be answering in the next.
    void TearDown() override {
        DataManager::reset();
        std::filesystem::remove_all(root);
    }

    void speak(const char* lang) { DataManager::Instance().gameData().Language = lang; }
    // The shell's own creation-time work fills the catalogue.
    void fillCatalogue() { shell->onCreate(); }

    std::filesystem::path root;
    pt::Object title{"TitleUI"};
    TitleManager* shell = nullptr;
    Scripts* scripts = nullptr;
};

}  // namespace

// No language is set here, so the Korean answers come from the record's own default.
TEST_F(ScriptsTest, ANewGameAnswersInKorean) {
    fillCatalogue();
    EXPECT_EQ(scripts->ItemName("D01"), "봉제 인형");
    EXPECT_EQ(scripts->PackName("C00"), "00 스타터 팩");
    EXPECT_EQ(scripts->CardInfo("D00", "name"), "빈 카드");
}

// The last case goes back to English to catch a cached answer: a lookup that kept an earlier
// language would fail on one of these changes.
TEST_F(ScriptsTest, LookupsReadTheLanguageAnewAtEveryCall) {
    fillCatalogue();
    struct Case {
        const char *lang, *item, *pack, *card;
    } cases[] = {
        {"Eng", "Basic Stage", "03 Happy Kitchen", "Justy"},
        {"Jpn", "基本ステージ", "03 ハッピ-キッチン", "ジャスティ"},
        {"Kor", "기본 배경", "03 해피 키친", "저스티"},
        {"Eng", "Basic Stage", "03 Happy Kitchen", "Justy"},
    };
    for (const Case& c : cases) {
        speak(c.lang);
        EXPECT_EQ(scripts->ItemName("B00"), c.item) << c.lang;
        EXPECT_EQ(scripts->PackName("D13"), c.pack) << c.lang;
        EXPECT_EQ(scripts->CardInfo("D01", "name"), c.card) << c.lang;
        EXPECT_EQ(scripts->nameofitem, c.item) << "the holder carries the answer";
        EXPECT_EQ(scripts->nameofpack, c.pack);
    }
}

// The pack cannot be worked out from the digits of a code. B12 is in pack 12, but D13 is in pack
// 3, D36 in pack 6 and D37 in pack 7, so the answer has to come from the shell's lists.
TEST_F(ScriptsTest, PackNameFindsThePackInTheShellsLists) {
    fillCatalogue();
    struct Case {
        const char *lang, *code, *pack;
    } cases[] = {
        {"Kor", "B00", "00 스타터 팩"},
        {"Eng", "C00", "00 Starter Pack"},
        {"Jpn", "B12", "12 ピ-クタイムのオフィス"},
        {"Eng", "D13", "03 Happy Kitchen"},
        {"Eng", "D36", "06 Summer Scene"},
        {"Eng", "D37", "07 White Christmas"},
        {"Kor", "C05", "05 바닷가 산책"},
        {"Jpn", "D01", "01 部屋の中の音"},
    };
    for (const Case& c : cases) {
        speak(c.lang);
        EXPECT_EQ(scripts->PackName(c.code), c.pack) << c.code;
    }
}

TEST_F(ScriptsTest, PackNameTakesTheHighestPackThatListsTheCode) {
    fillCatalogue();
    // D01 is already in pack 1, as the test above shows. Now two lists hold it, and the answer
    // moves from "01" to "09".
    shell->Pack09.push_back("D01");
    speak("Eng");
    EXPECT_EQ(scripts->PackName("D01"), "09 Coffee Lounge");
}

// A lookup that finds nothing answers with what the holder kept.
TEST_F(ScriptsTest, HoldersKeepTheLastAnswerWhenNothingIsFound) {
    // The catalogue is left empty on purpose. Item names and the starter pack are found without
    // it, while D13's pack is not.
    speak("Eng");
    EXPECT_EQ(scripts->ItemName("C99"), "") << "the holder starts empty";
    EXPECT_EQ(scripts->PackName("D13"), "") << "nothing found before the catalogue is filled";
    EXPECT_EQ(scripts->CardInfo("D01", "X"), "");

    EXPECT_EQ(scripts->ItemName("D01"), "Stuffed doll");
    EXPECT_EQ(scripts->PackName("C00"), "00 Starter Pack");
    EXPECT_EQ(scripts->CardInfo("D58", "P"), "...");
    for (const char* code : {"C99", "D00", "D7", "", "B13"})
        EXPECT_EQ(scripts->ItemName(code), "Stuffed doll") << code;
    EXPECT_EQ(scripts->PackName("D13"), "00 Starter Pack") << "the lists are still empty";
    fillCatalogue();
    for (const char* code : {"C99", "D00", "D1", "X01"})
        EXPECT_EQ(scripts->PackName(code), "00 Starter Pack") << code;
    for (const char* type : {"X", "", "name "}) EXPECT_EQ(scripts->CardInfo("D01", type), "...");

    // D72 has a name and a card, so the language alone makes these lookups miss. "kor" and "KOR"
    // show that its spelling must match exactly, case included.
    for (const char* lang : {"Fra", "", "kor", "KOR"}) {
        speak(lang);
        EXPECT_EQ(scripts->ItemName("D72"), "Stuffed doll") << lang;
        EXPECT_EQ(scripts->PackName("D72"), "00 Starter Pack") << lang;
        EXPECT_EQ(scripts->CardInfo("D72", "name"), "...") << lang;
    }
}

TEST_F(ScriptsTest, ACodeWithoutACardGetsTheBlankCard) {
    // A missing card is not a failed lookup: the blank card's text replaces what the holder kept,
    // whereas an unknown field or language leaves it alone. The D01 and D11 rows show that a real
    // card still wins.
    struct Case {
        const char *lang, *code, *type, *text;
    } cases[] = {
        {"Kor", "D00", "name", "빈 카드"}, {"Eng", "D00", "name", "Blank card"},
        {"Jpn", "D00", "B", "00/00"},      {"Kor", "D", "L", "좋아하는것"},
        {"Eng", "", "P", "Description"},   {"Eng", "B01", "D", "Dislikes"},
        {"Jpn", "D01", "B", "12/13"},      {"Kor", "D11", "name", "태온"},
    };
    for (const Case& c : cases) {
        speak(c.lang);
        EXPECT_EQ(scripts->CardInfo(c.code, c.type), c.text) << c.code << " " << c.type;
    }
}

TEST_F(ScriptsTest, WithoutAShellOnlyTheStarterPackIsNamed) {
    scripts->Main = nullptr;
    speak("Eng");
    EXPECT_EQ(scripts->PackName("B01"), "");
    EXPECT_EQ(scripts->PackName("B00"), "00 Starter Pack");
    pt::Object bare{"Bare"};
    scripts->Main = &bare;
    // This is the holder's text, not a find. B01 gave nothing while Main was null, and "00 Starter
    // Pack" was left by the B00 lookup in between. An object without a TitleManager therefore
    // counts as having no lists.
    EXPECT_EQ(scripts->PackName("B01"), "00 Starter Pack");
}

TEST_F(ScriptsTest, InterfaceTextsAreTheComponentsOwnConstants) {
    EXPECT_STREQ(Scripts::Kor_Tuto1, "언어를 선택해주세요.");
    EXPECT_STREQ(Scripts::Eng_ShopButton, "Shop");
    EXPECT_STREQ(Scripts::Jpn_Pack12, "ピ-クタイムのオフィス");
    EXPECT_STREQ(Scripts::Jpn_Setting, "設定");
}
