#pragma once
// Reading the record's per-item arrays (BGet, DGet, CardList ...) by an item code
// or a number. Codes come from object names and saves, so a code without two
// digits, or with the number 99 (no entry), gives no index instead of an
// out-of-range one.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "state/ItemCode.h"

// Entries 0 to 98 of the record's 99-entry arrays.
constexpr int kCountEntries = 99;

inline std::optional<size_t> countIndex(std::string_view code) {
    std::optional<int> n = itemNumber(code);
    if (!n || *n >= kCountEntries) return std::nullopt;
    return size_t(*n);
}

// The highest number a scan may visit, whatever limit the scene set.
constexpr int countLimit(int max) {
    return max < kCountEntries ? max : kCountEntries - 1;
}

// n in two digits ("07"); the item code's number part.
inline std::string twoDigits(int n) {
    std::string digits = std::to_string(n);
    return digits.size() < 2 ? "0" + digits : digits;
}
