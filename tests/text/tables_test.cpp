// The plain text tables, as the asset generator and Scripts read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "text/InterfaceTexts.h"
#include "text/TextTables.h"

using text::InterfaceTexts;

namespace {

const std::vector<std::string> kLanguages = {"Kor", "Eng", "Jpn"};

// Pads the number to two digits, so code('B', 7) is "B07" and code('D', 72) is "D72". The padding
// is wrapped in a std::string because adding a char to a bare literal would move the pointer
// instead of joining text.
std::string code(char kind, int number) {
    return kind + std::string(number < 10 ? "0" : "") + std::to_string(number);
}

// The 98 codes that have a name: stages and music 00 to 12, figurines 01 to 72.
std::vector<std::string> namedCodes() {
    // The sum is 13 stages, 13 pieces of music and 72 figurines. D00 is left out because it has
    // neither a name nor a card.
    std::vector<std::string> codes;
    for (int n = 0; n <= 12; ++n) codes.push_back(code('B', n));
    for (int n = 0; n <= 12; ++n) codes.push_back(code('C', n));
    for (int n = 1; n <= 72; ++n) codes.push_back(code('D', n));
    return codes;
}

std::vector<std::string> figurineCodes() {
    std::vector<std::string> codes;
    for (int n = 1; n <= 72; ++n) codes.push_back(code('D', n));
    return codes;
}

const char* const kCardFields[] = {"name", "B", "L", "D", "P"};

// Accepts a two-digit month, a slash and a two-digit day, so "12/13" is the 13th of December.
// There is no year to check, so 29 February passes. The blank card's "00/00" is refused because
// its month is 0.
bool isDate(const std::string& text) {
    static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The length is tested first, so the fixed positions read below exist.
    if (text.size() != 5 || text[2] != '/') return false;
    // std::stoi throws on text without a number and accepts leading spaces and signs; with the
    // digits checked here, neither can happen below.
    for (int i : {0, 1, 3, 4})
        if (text[i] < '0' || text[i] > '9') return false;
    int month = std::stoi(text.substr(0, 2)), day = std::stoi(text.substr(3));
    // The month's range must be tested before the day's: month 0 would read kDays[-1], and the
    // short-circuit stops before that.
    return month >= 1 && month <= 12 && day >= 1 && day <= kDays[month - 1];
}

}  // namespace

TEST(ItemNames, EveryNamedCodeHasItsOwnNameInEveryLanguage) {
    ASSERT_EQ(namedCodes().size(), 98u);
    for (const std::string& lang : kLanguages) {
        // A fresh set for each language lets two languages share a name while a repeat within one
        // is caught. The set keeps views across calls, so itemName must return text that outlives
        // the call.
        std::set<std::string_view> seen;
        for (const std::string& c : namedCodes()) {
            std::string_view name = text::itemName(c, lang);
            EXPECT_FALSE(name.empty()) << c << " " << lang;
            EXPECT_TRUE(seen.insert(name).second) << c << " repeats a name in " << lang;
        }
    }
}

TEST(ItemNames, AnswerInTheAskedLanguage) {
    struct Case {
        const char *code, *lang, *name;
    } cases[] = {
        {"B00", "Eng", "Basic Stage"},
        {"B00", "Jpn", "基本ステージ"},
        {"B00", "Kor", "기본 배경"},
        {"C12", "Jpn", "オフィスのエレベ-タ-"},
        {"C04", "Kor", "나의 로파이 플레이 리스트"},
        {"D01", "Kor", "봉제 인형"},
        {"D01", "Eng", "Stuffed doll"},
        {"D23", "Jpn", "めくる"},
        {"D23", "Eng", "Page trun"},
        {"D44", "Kor", "음료"},
        {"D72", "Jpn", "マウスクリック"},
        {"D07", "Eng", "Muddy road"},
    };
    for (const Case& c : cases) EXPECT_EQ(text::itemName(c.code, c.lang), c.name) << c.code;
}

// Both keys have to match whole. "D7" lacks its zero, "d01" has the wrong case, "D011" and "D01 "
// are one character too long, and "English" is not shortened to "Eng".
TEST(ItemNames, UnnamedMalformedCodesAndUnknownLanguagesGiveNothing) {
    struct Case {
        const char *code, *lang;
    } cases[] = {
        {"C99", "Eng"}, {"D00", "Kor"}, {"B13", "Jpn"},     {"D73", "Eng"},  {"D7", "Eng"},
        {"D", "Kor"},   {"", "Jpn"},    {"d01", "Eng"},     {"D011", "Eng"}, {"D01 ", "Eng"},
        {"D01", "kor"}, {"D01", ""},    {"D01", "English"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(text::itemName(c.code, c.lang).empty()) << c.code << " " << c.lang;
}

// The name is the pack's number in two digits, a space and the title, so 3 gives "03 Happy
// Kitchen". A pack out of range or an unknown language gives an empty text, not a number without a
// title.
TEST(PackNames, NumberedFromThePackTitles) {
    struct Case {
        int pack;
        const char *lang, *name;
    } cases[] = {
        {0, "Kor", "00 스타터 팩"},
        {0, "Eng", "00 Starter Pack"},
        {0, "Jpn", "00 スタ-タ-パック"},
        {3, "Eng", "03 Happy Kitchen"},
        {12, "Jpn", "12 ピ-クタイムのオフィス"},
        {10, "Kor", "10 어둠 속의 대저택"},
        {13, "Eng", ""},
        {-1, "Kor", ""},
        {1, "ENG", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text::numberedPackName(c.pack, c.lang), c.name) << c.pack << " " << c.lang;
    // The titles are the interface's own pack captions.
    EXPECT_EQ(text::packTitle(1, "Jpn"), InterfaceTexts::Jpn_Pack01);
    // packTitle leaves the number out, which is why it can equal the caption directly.
    EXPECT_EQ(text::packTitle(8, "Kor"), InterfaceTexts::Kor_Pack08);
    EXPECT_EQ(text::packTitle(12, "Eng"), InterfaceTexts::Eng_Pack12);
}

TEST(CardTexts, EveryFigurineHasAFullCardInEveryLanguage) {
    for (const std::string& lang : kLanguages) {
        std::set<std::string_view> names;
        for (const std::string& c : figurineCodes()) {
            for (const char* field : kCardFields)
                EXPECT_FALSE(text::cardField(c, field, lang).empty()) << c << field << lang;
            EXPECT_TRUE(names.insert(text::cardField(c, "name", lang)).second)
                << c << " repeats a name in " << lang;
            std::string birthday(text::cardField(c, "B", lang));
            EXPECT_TRUE(isDate(birthday)) << c << " " << birthday;
            // Birthdays are data, not translations: the Korean card serves as the reference, and a
            // date changed in one language alone fails here.
            EXPECT_EQ(birthday, text::cardField(c, "B", "Kor")) << c << " " << lang;
        }
    }
}

TEST(CardTexts, GivenRowsAndTheBlankCard) {
    struct Case {
        const char *code, *field, *lang, *text;
    } cases[] = {
        {"D01", "B", "Kor", "12/13"},
        {"D01", "B", "Eng", "12/13"},
        {"D01", "B", "Jpn", "12/13"},
        {"D01", "name", "Eng", "Justy"},
        {"D01", "D", "Jpn", "目覚まし時計"},
        {"D11", "name", "Jpn", "テオン"},
        {"D11", "L", "Jpn", "ジグソ-パズル"},
        {"D11", "P", "Kor", "우산 디자인은\n그 사람의 아이덴티티죠."},
        {"D58", "P", "Kor", "..."},
        {"D58", "P", "Eng", "..."},
        {"D58", "P", "Jpn", "..."},
        {"D07", "name", "Eng", "Tanja"},
        {"D72", "name", "Eng", "Ha-rin"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text::cardField(c.code, c.field, c.lang), c.text) << c.code << c.field << c.lang;

    // Most of the blank card's fields read like the headings of a real card, and its date is
    // "00/00". It is asked for without a code.
    struct Blank {
        const char *field, *lang, *text;
    } blanks[] = {
        {"name", "Kor", "빈 카드"}, {"name", "Eng", "Blank card"}, {"B", "Jpn", "00/00"},
        {"L", "Kor", "좋아하는것"}, {"D", "Eng", "Dislikes"},      {"P", "Kor", "한마디"},
    };
    for (const Blank& b : blanks)
        EXPECT_EQ(text::blankCardField(b.field, b.lang), b.text) << b.field << b.lang;
    for (const char* field : kCardFields)
        EXPECT_FALSE(text::blankCardField(field, "Jpn").empty()) << field;
}

// The tables do not fall back to the blank card by themselves: D00 gives nothing here, while
// Scripts::CardInfo answers it with "Blank card". Keep the two apart, or callers can no longer
// tell a missing card.
TEST(CardTexts, NoCardNoFieldOrNoLanguageGivesNothing) {
    EXPECT_TRUE(text::cardField("D00", "name", "Kor").empty());
    EXPECT_TRUE(text::cardField("D73", "B", "Eng").empty());
    EXPECT_TRUE(text::cardField("D1", "name", "Eng").empty());
    EXPECT_TRUE(text::cardField("B01", "name", "Eng").empty());
    EXPECT_TRUE(text::cardField("D01", "X", "Eng").empty());
    EXPECT_TRUE(text::cardField("D01", "b", "Eng").empty());
    EXPECT_TRUE(text::cardField("D01", "B", "Fra").empty());
    EXPECT_TRUE(text::blankCardField("X", "Kor").empty());
    EXPECT_TRUE(text::blankCardField("name", "").empty());
}

// The game's Japanese writes the long vowel with an ASCII hyphen-minus; only the
// basic stage's name came with the real mark and keeps it.
TEST(JapaneseTexts, WriteTheLongVowelAsAHyphen) {
    // The search compares bytes. In UTF-8 this mark is a three-byte sequence that cannot match in
    // the middle of other characters, so a plain find is enough.
    const std::string_view kLongVowel = "\u30fc";
    for (const std::string& c : namedCodes()) {
        if (c == "B00") continue;
        EXPECT_EQ(text::itemName(c, "Jpn").find(kLongVowel), std::string_view::npos) << c;
    }
    for (const std::string& c : figurineCodes())
        for (const char* field : kCardFields)
            EXPECT_EQ(text::cardField(c, field, "Jpn").find(kLongVowel), std::string_view::npos)
                << c << field;
    // Pack 0 is the starter pack and counts in addition to kPackCount, so the bound is inclusive.
    for (int pack = 0; pack <= text::kPackCount; ++pack)
        EXPECT_EQ(text::packTitle(pack, "Jpn").find(kLongVowel), std::string_view::npos) << pack;
    // The checks above would also pass on texts that have no long vowel, so this one looks for the
    // hyphen itself.
    EXPECT_NE(std::string_view(InterfaceTexts::Jpn_Tuto2).find("テ-ブル"), std::string_view::npos);
}

TEST(InterfaceTexts, KeepLineFeedsMarkupAndSpacesAsWritten) {
    // The third line of the reset warning starts with a space.
    std::string del2 = InterfaceTexts::Jpn_Del2;
    EXPECT_EQ(del2, "すべてのデ-タが初期化され、\nアプリが終了します。\n 本当に続けますか？");
    // Takes the one character after the last line feed, so trimming the lines of this text would
    // fail here.
    EXPECT_EQ(del2.substr(del2.rfind('\n') + 1, 1), " ");
    // "<br>" stays four characters; the label breaks the line.
    EXPECT_STREQ(InterfaceTexts::Eng_EditButton2, "Exit<br>Edit Mode");
    EXPECT_STREQ(InterfaceTexts::Jpn_EditButton1, "テ-ブル<br>エディット");
    // "\n" is one line-feed character.
    std::string tuto2a = InterfaceTexts::Kor_Tuto2a;
    // Had the text been stored with a backslash and an "n", the count would be 0 and the search
    // below would find the backslash.
    EXPECT_EQ(std::count(tuto2a.begin(), tuto2a.end(), '\n'), 1);
    EXPECT_EQ(tuto2a.find('\\'), std::string::npos);
    EXPECT_STREQ(InterfaceTexts::Eng_SEVol, "UI vol");
    EXPECT_STREQ(InterfaceTexts::Jpn_MasterVol, "マスタ- vol");
}
