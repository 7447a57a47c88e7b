/*
 * Checks how item codes are read, built and grouped into packs. A well-formed code is a kind
 * letter and exactly two digits; itemKind, itemNumber and packOf take it apart, itemCode puts it
 * together, and packCodes lists a pack's codes. The two directions are checked against each other,
 * and the shell's lists against packCodes, so a change to the numbering has to hold in all of
 * them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "platform/Object.h"
#include "shell/TitleManager.h"
#include "state/Catalogue.h"
#include "state/ItemCode.h"

// B and C codes carry their pack's number, while D codes go six to a pack: (36 - 1) / 6 + 1 = 6
// and (37 - 1) / 6 + 1 = 7. A malformed code still yields its first letter as its kind, so a kind
// alone doesn't show that a code is valid.
TEST(ItemCode, KindNumberAndPackOfEveryShapeOfCode) {
    const std::optional<int> none;
    struct Case {
        const char* code;
        char kind;
        std::optional<int> number, pack;
    } cases[] = {
        // clang-format off
        {"D07", 'D', 7, 2},      {"C12", 'C', 12, 12},   {"B01", 'B', 1, 1},
        {"D36", 'D', 36, 6},     {"D37", 'D', 37, 7},    {"D72", 'D', 72, 12},
        {"D01", 'D', 1, 1},      {"D06", 'D', 6, 1},     {"B12", 'B', 12, 12},
        // The special codes have numbers but belong to no pack.
        {"B00", 'B', 0, none},   {"C00", 'C', 0, none},  {"C99", 'C', 99, none},
        {"D00", 'D', 0, none},   {"D73", 'D', 73, none}, {"B13", 'B', 13, none},
        {"X07", 'X', 7, none},
        // Malformed: no number, so nothing indexes with them.
        {"", '\0', none, none},  {"D", 'D', none, none}, {"D7", 'D', none, none},
        {"Dx7", 'D', none, none}, {"D-1", 'D', none, none}, {"D 7", 'D', none, none},
        {"D+7", 'D', none, none}, {"D7x", 'D', none, none}, {"D01junk", 'D', none, none},
        {"D071", 'D', none, none}, {"B03 ", 'B', none, none},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(itemKind(c.code), c.kind);
        EXPECT_EQ(itemNumber(c.code), c.number);
        EXPECT_EQ(packOf(c.code), c.pack);
    }
}

TEST(ItemCode, CodesFromKindAndNumber) {
    struct Case {
        char kind;
        int number;
        const char* code;
    } cases[] = {{'B', 3, "B03"}, {'D', 45, "D45"}, {'D', 7, "D07"},
                 {'C', 0, "C00"}, {'C', 99, "C99"}, {'B', 12, "B12"}};
    for (const Case& c : cases) EXPECT_EQ(itemCode(c.kind, c.number), c.code);
}

TEST(Catalogue, TwelvePacksOfEightInTheirOrder) {
    // Pack 5 holds figurines 6 * 4 + 1 = 25 to 6 * 5 = 30.
    EXPECT_EQ(packCodes(5),
              (std::vector<std::string>{"B05", "C05", "D25", "D26", "D27", "D28", "D29", "D30"}));
    EXPECT_EQ(packCodes(1).front(), "B01");
    EXPECT_EQ(packCodes(12).back(), "D72");
    std::set<std::string> all;
    for (int n = 1; n <= 12; ++n) {
        for (const std::string& code : packCodes(n)) {
            all.insert(code);
            EXPECT_EQ(packOf(code), n) << code;
            EXPECT_EQ(itemCode(itemKind(code), *itemNumber(code)), code);
        }
    }
    EXPECT_EQ(all.size(), 96u) << "each code in exactly one pack";
    for (const char* special : {"B00", "C00", "C99", "D00"}) EXPECT_FALSE(all.count(special));
    EXPECT_TRUE(packCodes(0).empty());
    EXPECT_TRUE(packCodes(13).empty());
}

TEST(Catalogue, TheShellFillsItsPackListsWhenCreated) {
    pt::Object shell("UI");
    auto* titles = shell.add<TitleManager>();
    EXPECT_TRUE(titles->Pack01.empty() && titles->Pack12.empty());
    // The lists stay empty until onCreate has run, so nothing may rely on them before it.
    titles->onCreate();
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(*titles->pack(n), packCodes(n)) << n;
    EXPECT_EQ(titles->Pack07, packCodes(7));
    EXPECT_EQ(titles->pack(0), nullptr);
    EXPECT_EQ(titles->pack(13), nullptr);
}
