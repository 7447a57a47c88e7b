/*
 * Checks that repairStockList brings a list of codes in line with the counts of copies: missing
 * codes in stock are appended once each and one empty entry is removed.
 */
#include <gtest/gtest.h>

#include <map>

#include "state/StockRepair.h"

TEST(StockRepair, AddsWhatIsInStockAndDropsOneEmptyEntry) {
    struct Case {
        const char* what;
        char kind;
        int upper;
        std::map<int, int> counts;
        std::vector<std::string> before, after;
    } cases[] = {
        {"a figurine in stock but missing", 'D', 72, {{1, 1}, {7, 2}}, {"D01"}, {"D01", "D07"}},
        {"appended in number order", 'B', 12, {{11, 1}, {3, 4}}, {}, {"B03", "B11"}},
        {"one empty entry goes, the rest stays", 'C', 12, {}, {"", "", "C05"}, {"", "C05"}},
        {"codes with no copies and duplicates stay", 'B', 12, {{2, 1}},
         {"B02", "B00", "B02", "B09"}, {"B02", "B00", "B02", "B09"}},
        {"only pack numbers are formed", 'C', 12, {{0, 1}, {12, 1}, {13, 1}, {98, 1}}, {},
         {"C12"}},
        {"the last figurine", 'D', 72, {{72, 1}, {73, 1}}, {}, {"D72"}},
        {"negative counts are not stock", 'D', 72, {{5, -1}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<int, 99> counts{};
        for (auto [n, count] : c.counts) counts[n] = count;
        std::vector<std::string> list = c.before;
        // In the first case two copies of number 7 add a single D07, since the list names kinds of
        // item and not copies. The upper limit matters because the counts have 99 places: 73 has a
        // copy but is past the 72 figurines.
        repairStockList(list, counts, c.kind, c.upper);
        EXPECT_EQ(list, c.after);
    }
}
