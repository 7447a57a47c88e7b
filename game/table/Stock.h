#pragma once
// Moving items between the table and the stock of the saved record: each kind
// has a count per item number and a list of the codes in stock. Codes without a
// number that indexes the counts (malformed ones, "C99") are left alone.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/GameData.h"

struct KindStock {
    std::array<int, 99>* counts;
    std::vector<std::string>* list;
};

// The counts and list of the code's kind letter; none for any other letter.
std::optional<KindStock> stockOf(GameData& data, std::string_view code);
// The code's number when it indexes the 99-entry count arrays.
std::optional<int> stockIndex(std::string_view code);

// The edit mode's way back: one more copy, listed unless it already is.
void returnToStock(GameData& data, const std::string& code);
// A list entry's way back, by the count: 0 becomes 1 and the code is listed,
// above 0 gains one, below 0 is left as it is.
void putBack(GameData& data, const std::string& code);
// Out of stock by the count: 1 becomes 0 and the code leaves the list, 2 or
// more lose one, 0 or below are left as they are.
void takeOut(GameData& data, const std::string& code);
