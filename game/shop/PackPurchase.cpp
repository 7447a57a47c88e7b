#include "shop/PackPurchase.h"

#include <algorithm>
#include <array>

#include "state/Catalogue.h"
#include "state/DataManager.h"
#include "state/ItemCode.h"

namespace {

// One kind's stock in the record: the edit mode's list, the copies in stock, the copies ever
// obtained.
struct Stock {
    std::vector<std::string>& list;
    std::array<int, 99>& inStock;
    std::array<int, 99>& obtained;
};

std::optional<Stock> stockOf(GameData& data, char kind) {
    if (kind == kStage) return Stock{data.BItemList, data.Blist, data.BGet};
    if (kind == kMusic) return Stock{data.CItemList, data.Clist, data.CGet};
    if (kind == kFigurine) return Stock{data.DItemList, data.Dlist, data.DGet};
    return std::nullopt;
}

bool contains(const std::vector<std::string>& list, const std::string& code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

}  // namespace

std::optional<PackDraw> buyPack(DataManager& records, const std::vector<std::string>& pack,
                                pt::Random& random) {
    if (pack.size() != size_t(kItemsPerPack)) return std::nullopt;
    GameData& data = records.gameData();
    PackDraw draw;
    draw.item = pack[size_t(random.range(0, kItemsPerPack - 1))];
    std::optional<Stock> stock = stockOf(data, itemKind(draw.item));
    std::optional<int> n = itemNumber(draw.item);
    // At the copy limit the draw could add nothing, and stock plus table would no
    // longer be what was obtained: no coin is taken for nothing.
    if (stock && n &&
        (stock->obtained[size_t(*n)] >= kMaxCount || stock->inStock[size_t(*n)] >= kMaxCount)) {
        draw.paid = false;
        return draw;
    }
    data.Coin -= kPackPrice;
    draw.isNew = recordItem(data, draw.item);
    records.SaveGameData();
    return draw;
}

bool recordItem(GameData& data, const std::string& code) {
    std::optional<Stock> stock = stockOf(data, itemKind(code));
    std::optional<int> n = itemNumber(code);
    if (!stock || !n) return false;
    const bool isNew = stock->obtained[size_t(*n)] < 1;
    // A damaged save may list a code it counts as never obtained: it still enters once.
    if (isNew && !contains(stock->list, code)) stock->list.push_back(code);
    addCopy(stock->inStock[size_t(*n)]);
    addCopy(stock->obtained[size_t(*n)]);
    if (stock->inStock[size_t(*n)] < stock->obtained[size_t(*n)] && !contains(stock->list, code))
        stock->list.push_back(code);
    return isNew;
}
