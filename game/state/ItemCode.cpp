/*
 * Takes item codes apart, builds them and finds the pack an item belongs to. packOf reads the
 * number first and then chooses by kind, so a malformed code ends there with no pack.
 */
#include "state/ItemCode.h"

#include "state/Catalogue.h"

namespace {
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

char itemKind(std::string_view code) {
    return code.empty() ? '\0' : code[0];
}

std::optional<int> itemNumber(std::string_view code) {
    // Exactly three characters: "D01junk" is no code at all, not figurine 1.
    if (code.size() != 3 || !isDigit(code[1]) || !isDigit(code[2])) return std::nullopt;
    return (code[1] - '0') * 10 + (code[2] - '0');
}

std::string itemCode(char kind, int number) {
    std::string digits = std::to_string(number);
    // Pads 3 to "03"; a number of 100 or more keeps its three digits, and itemNumber then refuses
    // the code.
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return std::string(1, kind) + digits;
}

std::optional<int> figurinePack(int number) {
    if (number < 1 || number > kPackCount * kFigurinesPerPack) return std::nullopt;
    // Division rounded up: figurine 6 gives 11 / 6 = 1, figurine 7 gives 12 / 6 = 2.
    return (number + kFigurinesPerPack - 1) / kFigurinesPerPack;
}

std::optional<int> packOf(std::string_view code) {
    std::optional<int> number = itemNumber(code);
    if (!number) return std::nullopt;
    switch (itemKind(code)) {
        case kStage:
        case kMusic:
            if (*number >= 1 && *number <= kPackCount) return *number;
            return std::nullopt;
        case kFigurine: return figurinePack(*number);
        default: return std::nullopt;
    }
}
