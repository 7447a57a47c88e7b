/*
 * Finds the count and the list that belong to an item code and changes the two together. The three
 * moves all go through entryOf(), so a code of another kind or with an unusable number alters
 * nothing. returnToStock() looks in the list to decide on listing, while putBack() and takeOut()
 * go by the count.
 */
#include "table/Stock.h"

#include <algorithm>

#include "state/ItemCode.h"

namespace {

bool listed(const std::vector<std::string>& list, const std::string& code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

// The stock of the code's kind together with its index, when both exist.
struct Entry {
    // Both members refer into the GameData given to entryOf(), so writing through them changes the
    // record itself.
    int& count;
    std::vector<std::string>& list;
};
std::optional<Entry> entryOf(GameData& data, std::string_view code) {
    auto stock = stockOf(data, code);
    auto index = stockIndex(code);
    if (!stock || !index) return std::nullopt;
    return Entry{(*stock->counts)[size_t(*index)], *stock->list};
}

}  // namespace

std::optional<KindStock> stockOf(GameData& data, std::string_view code) {
    switch (itemKind(code)) {
        case kStage: return KindStock{&data.Blist, &data.BItemList};
        case kMusic: return KindStock{&data.Clist, &data.CItemList};
        case kFigurine: return KindStock{&data.Dlist, &data.DItemList};
        default: return std::nullopt;
    }
}

std::optional<int> stockIndex(std::string_view code) {
    auto n = itemNumber(code);
    // The arrays hold 99 counts, so 98 is the last usable number.
    if (!n || *n < 0 || *n >= 99) return std::nullopt;
    return n;
}

void returnToStock(GameData& data, const std::string& code) {
    auto e = entryOf(data, code);
    if (!e) return;
    if (!listed(e->list, code)) e->list.push_back(code);
    addCopy(e->count);
}

void putBack(GameData& data, const std::string& code) {
    auto e = entryOf(data, code);
    if (!e) return;
    if (e->count == 0) {
        e->count = 1;
        e->list.push_back(code);
    } else if (e->count > 0) {
        addCopy(e->count);
    }
}

void takeOut(GameData& data, const std::string& code) {
    auto e = entryOf(data, code);
    if (!e) return;
    if (e->count == 1) {
        e->count = 0;
        // A code that is counted but not listed is accepted; the count still drops to 0.
        auto at = std::find(e->list.begin(), e->list.end(), code);
        if (at != e->list.end()) e->list.erase(at);
    } else if (e->count >= 2) {
        e->count -= 1;
    }
}
