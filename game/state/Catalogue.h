#pragma once
// The twelve packs. Pack n holds its stage Bnn, its music Cnn and the figurines
// 6n-5 to 6n, always in that order; the draw picks one of these eight places.
#include <string>
#include <vector>

constexpr int kPackCount = 12;
constexpr int kFigurinesPerPack = 6;
constexpr int kItemsPerPack = 2 + kFigurinesPerPack;

// Pack n's eight codes in order; empty for any n outside 1 to 12.
std::vector<std::string> packCodes(int pack);
