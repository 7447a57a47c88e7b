#pragma once
// Item codes: a kind letter and a two-digit number ("B03" stage 3, "C12" music 12,
// "D45" figurine 45). Codes come from save files too, so a malformed one (not three
// characters, or without two digits after the letter) has no number;
// every caller then leaves it alone instead of indexing with it.
#include <optional>
#include <string>
#include <string_view>

constexpr char kStage = 'B';
constexpr char kMusic = 'C';
constexpr char kFigurine = 'D';

// The kind letter; '\0' for an empty code.
char itemKind(std::string_view code);
// The number in characters two and three of a three-character code; none for a malformed one.
std::optional<int> itemNumber(std::string_view code);
// The letter followed by the number with at least two digits ("B", 3 -> "B03").
std::string itemCode(char kind, int number);
// The pack (1 to 12) that holds figurine `number`; none outside 1 to 72.
std::optional<int> figurinePack(int number);
// The pack of any pack item; none for special, malformed and unknown codes.
std::optional<int> packOf(std::string_view code);
