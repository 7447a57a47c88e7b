/*
 * Turns a pack number into its item codes.
 */
#include "state/Catalogue.h"

#include "state/ItemCode.h"

std::vector<std::string> packCodes(int pack) {
    if (pack < 1 || pack > kPackCount) return {};
    std::vector<std::string> codes{itemCode(kStage, pack), itemCode(kMusic, pack)};
    // Pack 2 adds figurines 7 to 12, starting at (2 - 1) * 6 + 1.
    for (int k = 1; k <= kFigurinesPerPack; ++k)
        codes.push_back(itemCode(kFigurine, (pack - 1) * kFigurinesPerPack + k));
    return codes;
}
