#pragma once
// Plain lookups of the game's names and card texts by code and language code
// ("Kor", "Eng", "Jpn"). No engine and no saved record behind them, so the asset
// generator links them as well as Scripts does. An unknown code, field or
// language gives an empty text; a malformed code simply matches nothing.
#include <string>
#include <string_view>

namespace text {

constexpr int kPackCount = 12;

// The name of a stage, a music or a figurine: "B00".."B12", "C00".."C12",
// "D01".."D72". "C99" (no music) and "D00" (an empty place) have none.
std::string_view itemName(std::string_view code, std::string_view lang);

// The title of pack 1..12; pack 0 is the starter pack that "B00" and "C00" come with.
std::string_view packTitle(int pack, std::string_view lang);
// The pack number in two digits, a space and the title: "03 Happy Kitchen".
std::string numberedPackName(int pack, std::string_view lang);

// One field of a figurine's character card ("D01".."D72"): "name", "B" (the
// birthday, MM/DD in every language), "L" (likes), "D" (dislikes) or "P" (a line
// in the character's own voice). Empty for a code without a card.
std::string_view cardField(std::string_view code, std::string_view field, std::string_view lang);
// The same field of the blank card, which stands in for a code without a card.
std::string_view blankCardField(std::string_view field, std::string_view lang);

}  // namespace text
