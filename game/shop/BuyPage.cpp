#include "shop/BuyPage.h"

#include "media/soundeffect.h"
#include "platform/NullSafe.h"
#include "shell/TitleManager.h"
#include "state/Catalogue.h"
#include "state/DataManager.h"
#include "text/Scripts.h"
#include "text/TextTables.h"

std::vector<std::string>* BuyPage::packList(int n) {
    std::vector<std::string>* lists[kPackCount] = {&Pack01List, &Pack02List, &Pack03List, &Pack04List,
                                                   &Pack05List, &Pack06List, &Pack07List, &Pack08List,
                                                   &Pack09List, &Pack10List, &Pack11List, &Pack12List};
    return n >= 1 && n <= kPackCount ? lists[n - 1] : nullptr;
}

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
    for (int n = 1; n <= kPackCount; ++n) *packList(n) = packCodes(n);
}

void BuyPage::onShow() {
    coincheck();
    if (TitleManager* title = shell()) title->refresh("Coin");
    setActive(TouchA, false);
    setActive(TouchB, false);
    setActive(TouchC, false);
    setActive(CheckPage, false);
}

void BuyPage::pagesetting(int Packnum) {
    const GameData& data = DataManager::Instance().gameData();
    if (Packnum < 1 || Packnum > kPackCount) return;
    nowpack = Packnum;
    if (Pack) Pack->sprite = *packSprite(Packnum);
    std::string_view title = text::packTitle(Packnum, data.Language);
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
    testedCoin = DataManager::Instance().gameData().Coin;
    buyable = testedCoin > 0;
    auto* image = BuyButton ? BuyButton->get<pt::Image>() : nullptr;
    if (image) image->sprite = buyable ? canbuy : cantbuy;
    auto* button = BuyButton ? BuyButton->get<pt::Button>() : nullptr;
    if (buyable && button) button->interactable = true;
}

TitleManager* BuyPage::shell() const { return TitleUI ? TitleUI->get<TitleManager>() : nullptr; }

void BuyPage::playEffect(const std::string& name) {
    if (auto* player = SE ? SE->get<soundeffect>() : nullptr) player->playse(name);
}
