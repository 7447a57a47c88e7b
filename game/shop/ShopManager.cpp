/*
 * Sets the shop page's texts for one language: creation closes the purchase page, then LangSet
 * writes the pack titles, reached by number through title(), and the toy's caption.
 */
#include "shop/ShopManager.h"

#include "platform/NullSafe.h"
#include "state/DataManager.h"
#include "text/Language.h"
#include "text/Scripts.h"
#include "text/TextTables.h"
#include "toy/Toy.h"

void ShopManager::onCreate() {
    pt::setActive(BuyPage, false);
    LangSet(DataManager::Instance().gameData().Language);
}

void ShopManager::LangSet(const std::string& lang) {
    // Runs before the language test, so the toy's score is set even when lang is unknown and the
    // captions stay as they were.
    if (auto* toy = Toy ? Toy->get<::Toy>() : nullptr) toy->ScoreSet();
    if (!text::languageOf(lang)) return;
    for (int n = 1; n <= text::kPackCount; ++n)
        if (pt::Label* label = title(n)) label->text = text::packTitle(n, lang);
    if (!ToyText) return;
    if (lang == "Kor") ToyText->text = Scripts::Kor_Toy;
    if (lang == "Eng") ToyText->text = Scripts::Eng_Toy;
    if (lang == "Jpn") ToyText->text = Scripts::Jpn_Toy;
}

pt::Label* ShopManager::title(int n) const {
    pt::Label* const titles[text::kPackCount] = {Title01, Title02, Title03, Title04,
                                                 Title05, Title06, Title07, Title08,
                                                 Title09, Title10, Title11, Title12};
    // The range test comes before the index: 12 reads titles[11], 0 and 13 give nullptr.
    return n >= 1 && n <= text::kPackCount ? titles[n - 1] : nullptr;
}
