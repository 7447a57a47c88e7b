/*
 * Builds the shop: a backdrop, a grid of twelve pack tiles, the toy entry, the back control and,
 * over them, the purchase page. Tiles are made first without actions, because what they open does
 * not exist until buildPurchasePage returns; a second loop then binds them. The toy entry waits
 * longer still, until bindToyEntry is called with the finished toy page. ShopManager holds the
 * title labels and both pages.
 */
#include "scene/ShopPage.h"

#include <cstdio>
#include <string>

#include "platform/Keys.h"
#include "scene/ShellPage.h"
#include "scene/TablePageParts.h"
#include "shop/BuyPage.h"
#include "shop/ShopManager.h"
#include "text/Scripts.h"

using namespace table_layout;

namespace {

const pt::Vec2 kScreen{1080, 1920};
// The rows start under the shell's coin counter and the free-coin controls below it.
const pt::Vec2 kTileSize{310, 320};
constexpr int kColumns = 3;
// Columns lie at -340, 0 and 340, rows at 410, 75, -260 and -595. Tiles of 310 by 320 leave gaps
// of 30 and 15, and the last row ends at -755, above the toy entry's top at -793.
constexpr float kColumnStep = 340, kRowStep = 335, kFirstRow = 410;

// Gives 7 as "07". The buffer holds three characters and the terminator, and snprintf cuts
// anything longer. The result names both the tile and its picture, so the sprites have to follow
// the same numbering.
std::string twoDigits(int n) {
    char text[4];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// A pack's tile: the pack's picture over its title.
pt::Button* packTile(pt::Scene& scene, pt::Object* packs, int n, ShopManager& shop) {
    // Packs count from 1. Pack 5 gives column 1 and row 1, which places it at x 0 and y 75.
    const int column = (n - 1) % kColumns, row = (n - 1) / kColumns;
    const pt::Vec2 at{kColumnStep * float(column - 1), kFirstRow - kRowStep * float(row)};
    pt::Object* tile = placed(packs, "Pack" + twoDigits(n), at, kTileSize);
    picture(scene, tile, "ShopTile");
    picture(scene, placed(tile, "Picture", {0, 34}, {180, 240}), "Pack" + twoDigits(n))
        ->preserveAspect = true;
    // Inside the tile's dashed edge, the longest title ("Mansion in the shadow",
    // the Japanese office) on one line.
    pt::Label* title = caption(placed(tile, "Title", {0, -118}, {256, 70}), "", 22);
    title->bold = true;
    title->lineSpacing = 0.9f;
    // Pointers to the shop's separate title fields, so the pack's number can pick one. n must stay
    // within 1 to 12, the size of this table.
    pt::Label** titles[12] = {&shop.Title01, &shop.Title02, &shop.Title03, &shop.Title04,
                              &shop.Title05, &shop.Title06, &shop.Title07, &shop.Title08,
                              &shop.Title09, &shop.Title10, &shop.Title11, &shop.Title12};
    *titles[n - 1] = title;
    // Left without an action; buildShopPage binds it once the purchase page exists.
    return tile->add<pt::Button>();
}

// The bubble toy's entry under the packs.
void toyEntry(pt::Scene& scene, pt::Object* shopObject, ShopManager& shop) {
    pt::Object* entry = placed(shopObject, "ToyEntry", {0, -858}, {700, 130});
    picture(scene, entry, "ListEntry");
    picture(scene, placed(entry, "Bubble", {-270, 0}, {110, 110}), "Toy1_unpop");
    shop.ToyText = caption(placed(entry, "ToyText", {40, 0}, {520, 100}), Scripts::Kor_Toy, 46);
    shop.ToyText->bold = true;
    entry->add<pt::Button>();
}

}  // namespace

// Call after buildShopPage, which creates both the ShopManager and the "ToyEntry" object that are
// used here unchecked.
void bindToyEntry(pt::Scene& scene, pt::Object* shopObject, pt::Object* toyPage) {
    shopObject->get<ShopManager>()->Toy = toyPage;
    pt::Button* entry = shopObject->find("ToyEntry")->get<pt::Button>();
    bindSetActive(entry, toyPage, true);
    bindEffect(entry, scene.find("Main/SE"), "click");
}

void buildShopPage(pt::Scene& scene, pt::Object* shopObject, const ShopOptions& options) {
    auto* shop = shopObject->add<ShopManager>();
    pt::Object* sound = scene.find("Main/SE");
    pt::Object* shell = scene.find("UI");

    // Whatever lies behind an open shop never takes its touches.
    picture(scene, placed(shopObject, "Backdrop", {0, 0}, kScreen), "ShopBG")->takesTaps = true;

    // A group without a size at the page's centre, so the tiles' positions count from there.
    pt::Object* packs = placed(shopObject, "Packs", {0, 0}, {0, 0});
    pt::Button* tiles[12];
    for (int n = 1; n <= 12; ++n) tiles[n - 1] = packTile(scene, packs, n, *shop);
    toyEntry(scene, shopObject, *shop);

    pt::Object* back = placed(shopObject, "shopBack", {436, 850}, {150, 150});
    picture(scene, back, "ArrowLeft");
    pt::Button* backButton = back->add<pt::Button>();
    // Leaving goes through the shell's navigation instead of hiding the shop here, so TitleManager
    // decides what follows.
    bindNavigate(backButton, shell, "shopBack");
    back->add<pt::BackControl>();
    bindEffect(backButton, sound, "click");

    // Last, so it draws over the list.
    pt::Object* purchase = buildPurchasePage(scene, shopObject, options);
    shop->BuyPage = purchase;
    for (int n = 1; n <= 12; ++n) {
        bindSetActive(tiles[n - 1], purchase, true);
        // The handler captures its own n, so each tile asks for its own pack. The same purchase
        // page serves all twelve and is set up anew on each tap.
        tiles[n - 1]->bind("BuyPage.pagesetting(" + std::to_string(n) + ")",
                           [page = purchase, n](pt::Object&) {
                               if (auto* buy = page->get<BuyPage>()) buy->pagesetting(n);
                           });
        bindEffect(tiles[n - 1], sound, "packin");
    }
}
