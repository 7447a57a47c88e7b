#pragma once
// Mends a stock list against its counts: every item with a copy in stock must be
// in the list, or the edit mode could never show it.
#include <array>
#include <string>
#include <vector>

// Drops the first empty entry, then appends, in ascending number, the code of
// every n in 1..upper whose count is 1 or more and that the list lacks. It only
// adds: codes with no copies, duplicates and other entries stay as they are.
void repairStockList(std::vector<std::string>& list, const std::array<int, 99>& counts,
                     char kind, int upper);
