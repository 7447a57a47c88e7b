#pragma once
// Mends a stock list against its counts: every item with a copy in stock must be
// in the list, or the edit mode could never show it, and the list names nothing
// else, or a damaged save could fill the edit list with entries of nothing.
#include <array>
#include <string>
#include <vector>

// Keeps, in their order, the entries of this kind whose count is 1 or more, each
// once; then appends, in ascending number, the code of every n in 1..upper whose
// count is 1 or more and that the list lacks. Linear in the list's length.
void repairStockList(std::vector<std::string>& list, const std::array<int, 99>& counts, char kind,
                     int upper);
