/*
 * Fills the collection book from the record's obtained counts and turns its pages. startcor scans
 * the counts and puts pictures on the tiles and completion marks in view; pageset redraws the
 * heading, the dots and the arrows for nowpage; Refresh runs both. Nothing here takes a picture
 * back or hides a mark, so a refresh can only add. next and prev move nowpage by one step, which
 * the arrow handling in pageset depends on. View fills the item view from an item code and leaves
 * the page alone.
 */
#include "collection/CollectManager.h"

#include <array>

#include "collection/Counts.h"
#include "platform/NullSafe.h"
#include "platform/Scene.h"
#include "state/Catalogue.h"
#include "state/DataManager.h"
#include "state/ItemCode.h"
#include "text/Language.h"
#include "text/Scripts.h"
#include "text/TextTables.h"

namespace {

using Field = pt::Object* CollectManager::*;
// mark() finds an entry by position, pack 1 at index 0, so the order here must stay the pack
// order.
constexpr std::array<Field, kPackCount> kMarks = {
    &CollectManager::pack1,  &CollectManager::pack2,  &CollectManager::pack3,
    &CollectManager::pack4,  &CollectManager::pack5,  &CollectManager::pack6,
    &CollectManager::pack7,  &CollectManager::pack8,  &CollectManager::pack9,
    &CollectManager::pack10, &CollectManager::pack11, &CollectManager::pack12,
};

constexpr text::Localized kHeading{"컬렉션 ", "Collection ", "コレクション "};
constexpr text::Localized kCardTitle{Scripts::Kor_CardText1, Scripts::Eng_CardText1,
                                     Scripts::Jpn_CardText1};
constexpr text::Localized kCardLine{Scripts::Kor_CardText2, Scripts::Eng_CardText2,
                                    Scripts::Jpn_CardText2};

// The item view's kind words; each ends in the space before the number.
std::optional<text::Localized> kindWord(char kind) {
    // The empty result for any other letter is what makes View ignore codes that are not a stage,
    // music or figurine.
    switch (kind) {
        case kStage: return text::Localized{"스테이지 ", "Stage ", "ステージ "};
        case kMusic: return text::Localized{"음악 ", "Music ", "音楽 "};
        case kFigurine: return text::Localized{"피규어 ", "Figurine ", "フィギュア "};
        default: return std::nullopt;
    }
}

// Long music names the item view shows on two lines; every other name stays as it is.
struct TwoLineName {
    const char* code;
    const char* lang;
    const char* name;
};
// An entry counts only when both code and language match: C04 has a Korean entry alone, so its
// English and Japanese names stay on one line.
constexpr TwoLineName kTwoLineNames[] = {
    {"C03", "Kor", "하나부터 시작하는<br>요리교실"},
    {"C03", "Eng", "Step-by-step\ncooking class"},
    {"C04", "Kor", "나의 로파이<br>플레이리스트"},
    {"C06", "Kor", "마을에 울려퍼지는<br>피아노 소리"},
};

// The page dots: "●" at the page, "○" at every other.
std::string dots(int page) {
    // Page 3 gives "○○●○○○○○○○○○".
    std::string out;
    for (int p = 1; p <= kPackCount; ++p) out += p == page ? "●" : "○";
    return out;
}

}  // namespace

// The object itself is asked before its children, and the search goes one level deep: a book on a
// grandchild is not found.
CollectManager* CollectManager::of(pt::Object* page) {
    if (!page) return nullptr;
    if (auto* book = page->get<CollectManager>()) return book;
    for (const auto& child : page->children())
        if (auto* book = child->get<CollectManager>()) return book;
    return nullptr;
}

pt::Object* CollectManager::mark(int pack) const {
    return pack >= 1 && pack <= kPackCount ? this->*kMarks[size_t(pack - 1)] : nullptr;
}

pt::Object* CollectManager::pageObject(int pack) const {
    // A page is looked up by its stage's item code, so pack 3 is the child "B03". A null result
    // means no such page, and the callers then skip their work.
    if (!collector || pack < 1 || pack > kPackCount) return nullptr;
    return collector->child(itemCode(kStage, pack));
}

void CollectManager::onCreate() {
    pt::setActive(CardView, false);
    startcor();
    pageset();
    cardpagetext(DataManager::Instance().gameData().Language);
    pt::setActive(CardPage, false);
}

void CollectManager::Refresh() {
    startcor();
    pageset();
}

void CollectManager::startcor() {
    checkcollection();
    checkB();
    checkC();
    checkD();
}

void CollectManager::checkcollection() {
    const GameData& data = DataManager::Instance().gameData();
    for (int p = 1; p <= kPackCount; ++p) {
        // A pack's stage and music share the pack's own number, so p indexes both arrays directly.
        bool whole = data.BGet[size_t(p)] >= 1 && data.CGet[size_t(p)] >= 1;
        // With six figurines to a pack, pack 3 covers numbers 13 to 18 and pack 12 ends at 72.
        for (int d = kFigurinesPerPack * (p - 1) + 1; d <= kFigurinesPerPack * p; ++d)
            whole = whole && data.DGet[size_t(d)] >= 1;
        if (pt::Object* m = mark(p); whole && m) m->setActive(true);
    }
}

void CollectManager::checkB() {
    const GameData& data = DataManager::Instance().gameData();
    // countLimit holds the scan to 98, the last entry of the arrays, even if the scene sets a
    // larger maximum.
    for (int n = 1; n <= countLimit(maxBlist); ++n)
        if (data.BGet[size_t(n)] > 0) changeB(itemCode(kStage, n), "Col_" + twoDigits(n));
}

void CollectManager::checkC() {
    const GameData& data = DataManager::Instance().gameData();
    // Music n lies on page n, so the number is passed on as the pack. Its item code serves both as
    // tile name and as picture name.
    for (int n = 1; n <= countLimit(maxClist); ++n)
        if (data.CGet[size_t(n)] > 0) changeC(itemCode(kMusic, n), n);
}

void CollectManager::checkD() {
    const GameData& data = DataManager::Instance().gameData();
    // A figurine without a pack becomes pack 0, for which pageObject returns null, so no tile is
    // touched.
    for (int n = 1; n <= countLimit(maxDlist); ++n)
        if (data.DGet[size_t(n)] > 0)
            changeD(itemCode(kFigurine, n), figurinePack(n).value_or(0), "Col_CD" + twoDigits(n));
}

void CollectManager::changeB(const std::string& name, const std::string& spritename) {
    // The stage's tile is the page object itself, a direct child of collector; music and figurine
    // tiles are children of their page.
    if (collector) setTile(collector->child(name), spritename);
}

void CollectManager::changeC(const std::string& name, int pack) {
    if (pt::Object* page = pageObject(pack)) setTile(page->child(name), name);
}

void CollectManager::changeD(const std::string& name, int pack, const std::string& spritename) {
    if (pt::Object* page = pageObject(pack)) setTile(page->child(name), spritename);
}

void CollectManager::setTile(pt::Object* tile, const std::string& spritename) {
    // Accepts a null tile, so the callers can pass a failed child lookup straight in.
    pt::Image* image = tile ? tile->get<pt::Image>() : nullptr;
    if (image && scene()) image->sprite = scene()->resources().sprite(spritename);
}

void CollectManager::next() {
    if (nowpage >= kPackCount) return;
    // Both pages are worked out from the old nowpage, so the counter may change only after them,
    // and pageset must come last to draw the new page.
    if (pt::Object* page = pageObject(nowpage)) page->setActive(false);
    if (pt::Object* page = pageObject(nowpage + 1)) page->setActive(true);
    ++nowpage;
    pageset();
}

void CollectManager::prev() {
    if (nowpage <= 1) return;
    if (pt::Object* page = pageObject(nowpage)) page->setActive(false);
    if (pt::Object* page = pageObject(nowpage - 1)) page->setActive(true);
    --nowpage;
    pageset();
}

void CollectManager::setArrow(pt::Image* arrow, const SpriteRef& look, bool usable) {
    if (!arrow) return;
    arrow->sprite = look;
    if (auto* button = arrow->object()->get<pt::Button>()) button->interactable = usable;
}

void CollectManager::pageset() {
    scripts(DataManager::Instance().gameData().Language, nowpage);
    setText(navigation, dots(nowpage));
    // Only the pages at the ends change the arrows: the page moves one step at a
    // time, so both are usable from page 2 to page 11.
    if (nowpage == 1) {
        // Page 1 gives NextB its live picture but leaves its button's usable state as it was.
        setArrow(PrevB, deadB, false);
        if (NextB) NextB->sprite = liveB;
    } else if (nowpage == 2) {
        // Needed when coming from page 1, where PrevB was switched off; coming from page 3 it
        // repeats what is already set. Page 11 does the same for NextB after page 12.
        setArrow(PrevB, liveB, true);
    } else if (nowpage == kPackCount - 1) {
        setArrow(NextB, liveB, true);
    } else if (nowpage == kPackCount) {
        setArrow(NextB, deadB, false);
    }
}

void CollectManager::scripts(const std::string& lang, int type) {
    auto language = text::languageOf(lang);
    // An unknown language or page leaves the former heading and title standing.
    if (!language || type < 1 || type > kPackCount) return;
    setText(collectionTitle, std::string(kHeading.in(*language)) + twoDigits(type));
    setText(packTitle, text::packTitle(type, lang));
}

void CollectManager::View(const std::string& itemcode) {
    const std::optional<text::Localized> kind = kindWord(itemKind(itemcode));
    const std::optional<size_t> n = countIndex(itemcode);
    if (!kind || !n) return;
    const GameData& data = DataManager::Instance().gameData();
    const std::array<int, 99>& got = itemKind(itemcode) == kStage   ? data.BGet
                                     : itemKind(itemcode) == kMusic ? data.CGet
                                                                    : data.DGet;
    // An item not yet obtained gives away neither number, name nor picture, and the return keeps
    // the lines below from filling them in.
    if (got[*n] < 1) {
        setText(Viewnum, "???");
        setText(ViewTitle, "???");
        if (ViewImage) ViewImage->sprite = notget;
        return;
    }
    const std::string& lang = data.Language;
    // The number is cut from the code with its leading zero: "D07" in English reads "Figurine 07".
    // countIndex has already refused codes without two digits.
    if (auto language = text::languageOf(lang))
        setText(Viewnum, std::string(kind->in(*language)) + itemcode.substr(1, 2));
    if (auto* names = TitleUI ? TitleUI->get<Scripts>() : nullptr)
        setText(ViewTitle, names->ItemName(itemcode));
    // The large picture is named by the code plus "v", as in "C04v".
    if (ViewImage && scene()) ViewImage->sprite = scene()->resources().sprite(itemcode + "v");
    // Runs after ItemName's text is set, because it replaces that text: "C03" in "Eng" ends up as
    // the two-line "Step-by-step / cooking class".
    for (const TwoLineName& two : kTwoLineNames)
        if (itemcode == two.code && lang == two.lang) setText(ViewTitle, two.name);
}

// Called at creation and again by Setting::LangSet, since Refresh does not touch these two texts.
void CollectManager::cardpagetext(const std::string& lang) {
    auto language = text::languageOf(lang);
    if (!language) return;
    setText(cardtitle, kCardTitle.in(*language));
    setText(cardtscript, kCardLine.in(*language));
}
