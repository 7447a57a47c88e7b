// Buying a pack: one coin, a uniform draw of one of its eight items, the item
// recorded at once, and the result panel at the end of the opening.
#include <algorithm>
#include <array>

#include "collection/CollectManager.h"
#include "collection/cardmanager.h"
#include "platform/Animator.h"
#include "platform/NullSafe.h"
#include "platform/Scene.h"
#include "shell/TitleManager.h"
#include "shop/BuyPage.h"
#include "state/Catalogue.h"
#include "state/DataManager.h"
#include "state/ItemCode.h"
#include "text/Scripts.h"

namespace {

// One kind's stock in the record: the edit mode's list, the copies in stock, the copies ever obtained.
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

struct KindWords {
    char kind;
    const char *kor, *eng, *jpn;
};
constexpr KindWords kKindWords[] = {
    {kStage, "스테이지", "Stage", "ステージ"},
    {kMusic, "음악", "Music", "音楽"},
    {kFigurine, "피규어", "Figurine", "フィギュア"},
};

// Names that read better on two lines in the result panel.
struct RevealName {
    const char *lang, *code, *name;
};
constexpr RevealName kRevealNames[] = {
    {"Kor", "C03", "하나부터 시작하는\n요리교실"},
    {"Kor", "C04", "나의 로파이\n플레이 리스트"},
    {"Kor", "C06", "마을에 울려퍼지는\n피아노 소리"},
    {"Jpn", "C12", "オフィスの\nエレベ-タ-"},
};

}  // namespace

void BuyPage::Buy() {
    auto refuse = [this] {
        playEffect("nocoin");
        auto* animator = BuyButton ? BuyButton->get<pt::Animator>() : nullptr;
        if (animator) animator->play("nocoin");
    };
    if (!buyable) return refuse();
    std::vector<std::string>* list = packList(nowpack);
    TitleManager* title = shell();
    pt::Scene* s = scene();
    // No pack chosen yet: nothing to draw from, so no coin is taken.
    if (!list || list->size() != size_t(kItemsPerPack) || !title || !s) return;
    const std::string drawn = (*list)[size_t(s->random().range(0, kItemsPerPack - 1))];
    GameData& data = DataManager::Instance().gameData();
    std::optional<Stock> stock = stockOf(data, itemKind(drawn));
    std::optional<int> n = itemNumber(drawn);
    // At the copy limit the draw could add nothing, and stock plus table would no
    // longer be what was obtained: no coin is taken for nothing.
    if (stock && n && (stock->obtained[size_t(*n)] >= kMaxCount || stock->inStock[size_t(*n)] >= kMaxCount))
        return refuse();
    // The coin is saved together with the item it bought, once the item is recorded.
    title->spend(1);
    GotItem = drawn;
    PackOpen(stock && n && stock->obtained[size_t(*n)] < 1);
}

void BuyPage::recordItem(bool Itemnew) {
    GameData& data = DataManager::Instance().gameData();
    std::optional<Stock> stock = stockOf(data, itemKind(GotItem));
    std::optional<int> n = itemNumber(GotItem);
    if (!stock || !n) return;
    // A damaged save may list a code it counts as never obtained: it still enters once.
    if (Itemnew && !contains(stock->list, GotItem)) stock->list.push_back(GotItem);
    addCopy(stock->inStock[size_t(*n)]);
    addCopy(stock->obtained[size_t(*n)]);
    if (stock->inStock[size_t(*n)] < stock->obtained[size_t(*n)] && !contains(stock->list, GotItem))
        stock->list.push_back(GotItem);
}

void BuyPage::itemget(bool NewItem) {
    setActive(CheckPage, true);
    const std::string& lang = DataManager::Instance().gameData().Language;
    const std::string digits = GotItem.size() >= 3 ? GotItem.substr(1, 2) : "";
    auto* names = TitleUI ? TitleUI->get<Scripts>() : nullptr;
    for (const KindWords& words : kKindWords) {
        if (GotItem.empty() || GotItem[0] != words.kind || !ItemNum) continue;
        if (lang == "Kor") ItemNum->text = words.kor + digits;
        if (lang == "Eng") ItemNum->text = words.eng + digits;
        if (lang == "Jpn") ItemNum->text = words.jpn + digits;
    }
    if (ItemName && names && (lang == "Kor" || lang == "Eng" || lang == "Jpn")) {
        ItemName->text = names->ItemName(GotItem);
        for (const RevealName& r : kRevealNames)
            if (lang == r.lang && GotItem == r.code) ItemName->text = r.name;
    }
    playEffect(NewItem ? "newitem" : "item");
    setActive(NewItemBadge, NewItem);
    setActive(Effect, NewItem);
    if (CollectManager* book = CollectManager::of(CollectionUI)) {
        book->startcor();
        book->pageset();
    }
}

void BuyPage::refreshCards() {
    if (auto* cards = Card ? Card->get<cardmanager>() : nullptr) cards->Refresh();
}

void BuyPage::ItemCheck(int num) {
    if (num == 1) PackOpen1();
    if (num == 2) PackOpen2();
    if (num == 3) PackOpen3();
    if (num == 4) {
        setActive(CheckPage, false);
        PackClose();
    }
}

void BuyPage::cheat() {
    if (TitleManager* title = shell()) title->givecoin(100);
    GameData& data = DataManager::Instance().gameData();
    for (int n = 1; n <= kPackCount * kFigurinesPerPack; ++n) {
        const std::string code = itemCode(kFigurine, n);
        if (!contains(data.DItemList, code)) data.DItemList.push_back(code);
        data.Dlist[size_t(n)] = 5;
        data.DGet[size_t(n)] = 5;
    }
    if (cheatbutton) cheatbutton->interactable = false;
    DataManager::Instance().SaveGameData();
    refreshCards();
}
