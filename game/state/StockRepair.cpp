/*
 * Filters the list in one pass while marking the numbers it keeps, then uses the marks to append
 * what is missing.
 */
#include "state/StockRepair.h"

#include "state/ItemCode.h"

void repairStockList(std::vector<std::string>& list, const std::array<int, 99>& counts, char kind,
                     int upper) {
    std::array<bool, 99> listed{};
    std::erase_if(list, [&](const std::string& code) {
        const std::optional<int> n = itemNumber(code);
        const bool keep = itemKind(code) == kind && n && *n < int(counts.size()) &&
                          counts[size_t(*n)] >= 1 && !listed[size_t(*n)];
        if (keep) listed[size_t(*n)] = true;
        return !keep;
    });
    // Starts at 1: number 0 stays if it was listed with a copy, but is never added.
    for (int n = 1; n <= upper && n < int(counts.size()); ++n)
        if (counts[size_t(n)] >= 1 && !listed[size_t(n)]) list.push_back(itemCode(kind, n));
}
