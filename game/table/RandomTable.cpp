#include "table/RandomTable.h"

#include <algorithm>
#include <string>
#include <vector>

#include "state/ItemCode.h"
#include "table/Stock.h"

namespace {

constexpr size_t kStagePlace = 7, kMusicPlace = 8;
// No table takes more copies of one item than it has places, whatever count a save holds.
constexpr int kMostCopies = 6;

// Every copy of the kind that the player holds, in stock (by its count) or on the table.
std::vector<std::string> copiesOf(const GameData& data, char kind) {
    const auto& counts = kind == kStage ? data.Blist : kind == kMusic ? data.Clist : data.Dlist;
    std::vector<std::string> copies;
    for (int n = 0; n < int(counts.size()); ++n)
        for (int i = 0; i < std::min(counts[size_t(n)], kMostCopies); ++i)
            copies.push_back(itemCode(kind, n));
    for (size_t position = 1; position <= kMusicPlace; ++position) {
        const std::string& code = data.Slot[position];
        if (itemKind(code) == kind && code != "D00" && code != "C99" && stockIndex(code))
            copies.push_back(code);
    }
    return copies;
}

// One copy drawn from the pile and taken out of it; `none` when it is empty.
std::string draw(std::vector<std::string>& pile, pt::Random& random, const char* none) {
    if (pile.empty()) return none;
    const size_t at = size_t(random.range(0, int(pile.size()) - 1));
    std::string code = pile[at];
    pile.erase(pile.begin() + long(at));
    return code;
}

}  // namespace

Preset randomTable(const GameData& data, pt::Random& random) {
    Preset table = presetOf(data);
    std::vector<std::string> stages = copiesOf(data, kStage), musics = copiesOf(data, kMusic),
                             figurines = copiesOf(data, kFigurine);
    table.Slot[kStagePlace] = draw(stages, random, "B00");
    table.Slot[kMusicPlace] = draw(musics, random, "C99");
    for (size_t n = 1; n <= 6; ++n) table.Slot[n] = draw(figurines, random, "D00");
    return table;
}
