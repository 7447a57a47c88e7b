/*
 * Checks that repairStockList brings a list of item codes into line with the counts of copies,
 * editing it in place. Entries that stand for stock keep their order, the first of any duplicates
 * stays, and missing codes are then appended by number. The table gives the list, the counts and
 * the expected result for each kind of damage.
 */
#include <gtest/gtest.h>

#include <map>

#include "state/StockRepair.h"

// The list names exactly the items in stock, each once; a damaged one of 100 000
// entries (each a row of the edit list) comes back as short as the stock.
TEST(StockRepair, ListsWhatIsInStockEachOnceAndNothingElse) {
    // upper is the highest number the repair may add, counting from 1: with 12, counts at 0, 13
    // and 98 add nothing. A code numbered 0, such as B00, can stay when listed but isn't added.
    struct Case {
        const char* what;
        char kind;
        int upper;
        std::map<int, int> counts;
        std::vector<std::string> before, after;
    } cases[] = {
        {"a figurine in stock but missing", 'D', 72, {{1, 1}, {7, 2}}, {"D01"}, {"D01", "D07"}},
        {"appended in number order", 'B', 12, {{11, 1}, {3, 4}}, {}, {"B03", "B11"}},
        {"empty entries go, and a code with no copy", 'C', 12, {}, {"", "", "C05"}, {}},
        {"duplicates and codes with no copies go, the order stays",
         'B',
         12,
         {{2, 1}, {9, 3}},
         {"B09", "B02", "B00", "B02", "B09"},
         {"B09", "B02"}},
        {"the basic stage stays while a copy is in stock", 'B', 12, {{0, 1}}, {"B00"}, {"B00"}},
        {"codes of another kind, malformed or trailing ones go",
         'D',
         72,
         {{1, 1}},
         {"C01", "D1", "D01junk", "D-1", "D01"},
         {"D01"}},
        {"no music has no count and goes", 'C', 12, {}, {"C99"}, {}},
        {"only pack numbers are formed", 'C', 12, {{0, 1}, {12, 1}, {13, 1}, {98, 1}}, {}, {"C12"}},
        {"the last figurine", 'D', 72, {{72, 1}, {73, 1}}, {}, {"D72"}},
        {"negative counts are not stock", 'D', 72, {{5, -1}}, {"D05"}, {}},
        {"a hundred thousand of one copy",
         'D',
         72,
         {{3, 1}},
         std::vector<std::string>(100000, "D03"),
         {"D03"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Numbers a case leaves out have no copies; its keys must lie within 0..98.
        std::array<int, 99> counts{};
        for (auto [n, count] : c.counts) counts[n] = count;
        std::vector<std::string> list = c.before;
        repairStockList(list, counts, c.kind, c.upper);
        EXPECT_EQ(list, c.after);
    }
}
