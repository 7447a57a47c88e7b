#include "state/StockRepair.h"

#include <algorithm>

#include "state/ItemCode.h"

void repairStockList(std::vector<std::string>& list, const std::array<int, 99>& counts,
                     char kind, int upper) {
    // Lists read from a file hold only texts (entries that were not are dropped on
    // load), so the one empty entry to drop is "".
    if (auto empty = std::find(list.begin(), list.end(), ""); empty != list.end())
        list.erase(empty);
    for (int n = 1; n <= upper && n < int(counts.size()); ++n) {
        if (counts[n] < 1) continue;
        std::string code = itemCode(kind, n);
        if (std::find(list.begin(), list.end(), code) == list.end()) list.push_back(code);
    }
}
