// The purchase page: the chosen pack with its title and buy control, the
// purchase (PackPurchase.h) and the pack's opening in stages: it opens by itself,
// then one tap reveals an item found before and two taps a new one; closing the
// result puts the pack back.
#include "shop/BuyPage.h"

#include <algorithm>

#include "collection/CollectManager.h"
#include "collection/cardmanager.h"
#include "media/soundeffect.h"
#include "platform/Animator.h"
#include "platform/NullSafe.h"
#include "platform/Scene.h"
#include "shell/TitleManager.h"
#include "shop/PackPurchase.h"
#include "state/Catalogue.h"
#include "state/DataManager.h"
#include "state/ItemCode.h"
#include "text/Scripts.h"
#include "text/TextTables.h"

namespace {
// Waits alone add up to 2 + 0.5 + 1 = 3.5 seconds before the result of a new item, and to 2 + 1 =
// 3 for one found before; the time the player takes to tap comes on top.
constexpr double kOpenSeconds = 2, kSaveAfterSeconds = 0.1;
constexpr double kPeekSeconds = 0.5, kRevealSeconds = 1, kPutBackSeconds = 1;

// The kind is compared with an item code's first character, and the word is put straight in front
// of the code's two digits, as in "Stage07".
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
    // Both language and code must match. There is no English row, so English names come unchanged
    // from Scripts.
    const char *lang, *code, *name;
};
constexpr RevealName kRevealNames[] = {
    {"Kor", "C03", "하나부터 시작하는\n요리교실"},
    {"Kor", "C04", "나의 로파이\n플레이 리스트"},
    {"Kor", "C06", "마을에 울려퍼지는\n피아노 소리"},
    {"Jpn", "C12", "オフィスの\nエレベ-タ-"},
};

}  // namespace

std::vector<std::string>* BuyPage::packList(int n) {
    std::vector<std::string>* lists[kPackCount] = {
        &Pack01List, &Pack02List, &Pack03List, &Pack04List, &Pack05List, &Pack06List,
        &Pack07List, &Pack08List, &Pack09List, &Pack10List, &Pack11List, &Pack12List};
    return n >= 1 && n <= kPackCount ? lists[n - 1] : nullptr;
}

// Gives the address of the member, so the sprite behind it may still be empty although the pointer
// is not null.
BuyPage::SpriteRef* BuyPage::packSprite(int n) {
    SpriteRef* sprites[kPackCount] = {&Pack01, &Pack02, &Pack03, &Pack04, &Pack05, &Pack06,
                                      &Pack07, &Pack08, &Pack09, &Pack10, &Pack11, &Pack12};
    return n >= 1 && n <= kPackCount ? sprites[n - 1] : nullptr;
}

void BuyPage::onCreate() {
    const std::string& lang = DataManager::Instance().gameData().Language;
    for (pt::Label* tap : {taptext1, taptext2, taptext3}) {
        if (lang == "Kor") setText(tap, Scripts::Kor_Tapto);
        if (lang == "Eng") setText(tap, Scripts::Eng_Tapto);
        if (lang == "Jpn") setText(tap, Scripts::Jpn_Tapto);
    }
    // These lists are the page's own copies, apart from the shell's packs; Buy draws from these.
    for (int n = 1; n <= kPackCount; ++n) *packList(n) = packCodes(n);
}

void BuyPage::onShow() {
    // The test comes before the refresh, which may cut the record to the cap. A balance of 1005 is
    // remembered as 1005 and becomes 999; update then sees the difference and tests again.
    coincheck();
    if (TitleManager* title = shell()) title->refresh("Coin");
    // No stage can be tapped until PackOpen switches on the touch area that fits the item.
    setActive(TouchA, false);
    setActive(TouchB, false);
    setActive(TouchC, false);
    setActive(CheckPage, false);
}

void BuyPage::pagesetting(int Packnum) {
    const GameData& data = DataManager::Instance().gameData();
    // Keeps the earlier choice for a number outside 1 to 12, and makes the dereference of
    // packSprite below valid.
    if (Packnum < 1 || Packnum > kPackCount) return;
    nowpack = Packnum;
    if (Pack) Pack->sprite = *packSprite(Packnum);
    std::string_view title = text::packTitle(Packnum, data.Language);
    // A pack without a title in this language leaves the previous text standing.
    if (packname && !title.empty()) packname->text = title;
}

// Coins that come while the page is open (the charger, an advert) are spendable
// at once, and coins spent elsewhere are gone. The opening hides the buy control
// and tests the coins at its end.
void BuyPage::update(float) {
    if (BuyButton && BuyButton->activeSelf() &&
        DataManager::Instance().gameData().Coin != testedCoin)
        coincheck();
}

// A pack costs one coin; the buy control stays tappable so that an empty wallet
// still gets the no-coin answer.
void BuyPage::coincheck() {
    // Remembered even when there is no button to update, so that update calls this only after the
    // balance has changed.
    testedCoin = DataManager::Instance().gameData().Coin;
    buyable = testedCoin > 0;
    auto* image = BuyButton ? BuyButton->get<pt::Image>() : nullptr;
    if (image) image->sprite = buyable ? canbuy : cantbuy;
    auto* button = BuyButton ? BuyButton->get<pt::Button>() : nullptr;
    if (buyable && button) button->interactable = true;
}

TitleManager* BuyPage::shell() const {
    return TitleUI ? TitleUI->get<TitleManager>() : nullptr;
}

void BuyPage::playEffect(const std::string& name) {
    if (auto* player = SE ? SE->get<soundeffect>() : nullptr) player->playse(name);
}

// A refusal plays the no-coin answer and changes nothing in the record. The quick test of buyable
// comes first, but buyPack has the last word on payment through draw->paid.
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
    if (!list || !title || !s) return;
    std::optional<PackDraw> draw = buyPack(DataManager::Instance(), *list, s->random());
    // No draw means no answer at all: neither the refusal nor an opening is played.
    if (!draw) return;
    if (!draw->paid) return refuse();
    // Shows the payment only, because buyPack has settled it in the record; coinless here would
    // take a second coin.
    title->paid(kPackPrice);
    // Must be set before PackOpen, whose first step builds the picture's name from it.
    GotItem = draw->item;
    PackOpen(draw->isNew);
}

void BuyPage::itemget(bool NewItem) {
    setActive(CheckPage, true);
    const std::string& lang = DataManager::Instance().gameData().Language;
    // Code "C03" gives "03". The length test matters because substr throws when its start lies
    // beyond the end, as with an empty code.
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
        // Runs after the general name is set, so that a matching row replaces it.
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

// A new item takes 1 and then 2, a found one only 3. The stage is not checked here: the order
// holds because each stage hides its own touch area and the next one appears only when it is due.
void BuyPage::ItemCheck(int num) {
    if (num == 1) PackOpen1();
    if (num == 2) PackOpen2();
    if (num == 3) PackOpen3();
    if (num == 4) {
        setActive(CheckPage, false);
        PackClose();
    }
}

// Figurines are numbered from 1, so Dlist and DGet need at least kPackCount * kFigurinesPerPack +
// 1 entries; entry 0 is left alone. Counts are set to 5, not raised by 5, and codes in the list
// are not added twice.
void BuyPage::cheat() {
    if (TitleManager* title = shell()) title->givecoin(100);
    GameData& data = DataManager::Instance().gameData();
    for (int n = 1; n <= kPackCount * kFigurinesPerPack; ++n) {
        const std::string code = itemCode(kFigurine, n);
        if (std::find(data.DItemList.begin(), data.DItemList.end(), code) == data.DItemList.end())
            data.DItemList.push_back(code);
        data.Dlist[size_t(n)] = 5;
        data.DGet[size_t(n)] = 5;
    }
    if (cheatbutton) cheatbutton->interactable = false;
    // givecoin may save on its own, but before the loop has run; this save takes in the figurines.
    DataManager::Instance().SaveGameData();
    refreshCards();
}

// The opening's first step runs inside Buy, once the item is in the record.
pt::Sequence BuyPage::PackOpen(bool Itemnew) {
    if (pt::Scene* s = scene()) {
        // The item's picture is stored under its code with "v" added, so "C03" loads "C03v". It is
        // in place before the animation can show it.
        auto picture = s->resources().sprite(GotItem + "v");
        if (PackItem) PackItem->sprite = picture;
        if (PackItemView) PackItemView->sprite = picture;
    }
    if (TitleManager* title = shell()) title->refresh("Coin");
    // With these hidden, the player can neither buy again nor use the back control in mid-opening;
    // PackClose brings all three back.
    setActive(BackButton, false);
    setActive(BuyButton, false);
    setActive(packname, false);
    if (PackAni) PackAni->play("PackOpen");
    co_await pt::wait(kOpenSeconds);
    // The choice of touch area is the choice of path: TouchA leads through two taps, TouchC
    // through one.
    setActive(Itemnew ? TouchA : TouchC, true);
    co_await pt::wait(kSaveAfterSeconds);
    GameData& data = DataManager::Instance().gameData();
    // Set after the first opening and saved just below; the shell reads it on the way back from
    // the shop to continue the tutorial.
    if (!data.Tutorial2) data.Tutorial2 = true;
    DataManager::Instance().SaveGameData();
    refreshCards();
}

pt::Sequence BuyPage::PackOpen1() {
    playEffect("slide1");
    // Hidden before the wait, so that a second tap cannot start the stage again while the
    // animation runs.
    setActive(TouchA, false);
    if (PackAni) PackAni->play("PackItem1");
    co_await pt::wait(kPeekSeconds);
    setActive(TouchB, true);
}

pt::Sequence BuyPage::PackOpen2() {
    playEffect("slide2");
    setActive(TouchB, false);
    if (PackAni) PackAni->play("PackItem2");
    co_await pt::wait(kRevealSeconds);
    // The result panel and its sound wait until the reveal has had its second.
    itemget(true);
}

// Differs from PackOpen2 in its touch area and animation, and in passing false, which keeps the
// new-item badge and effect off.
pt::Sequence BuyPage::PackOpen3() {
    playEffect("slide2");
    setActive(TouchC, false);
    if (PackAni) PackAni->play("PackItem3");
    co_await pt::wait(kRevealSeconds);
    itemget(false);
}

pt::Sequence BuyPage::PackClose() {
    if (PackAni) PackAni->play("PackGrab");
    co_await pt::wait(kPutBackSeconds);
    setActive(BackButton, true);
    setActive(BuyButton, true);
    setActive(packname, true);
    // update skips its test while the buy control is hidden, so coins gained or spent during the
    // opening are taken into account here.
    coincheck();
}
