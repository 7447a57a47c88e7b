// The collection book: a pack page at a time, its stage and music tiles on top,
// its six figurines below, the headings above and the arrows and dots beneath;
// the item view opens over it from any tile.
#include "scene/CollectionPage.h"

#include <memory>
#include <string>

#include "collection/CollectManager.h"
#include "collection/Counts.h"
#include "platform/Keys.h"
#include "scene/ShellPage.h"
#include "scene/TablePageParts.h"
#include "state/Catalogue.h"
#include "state/ItemCode.h"
#include "text/Scripts.h"

using namespace table_layout;

namespace {

const pt::Vec2 kScreen{1080, 1920};
// The item view's kind word: the book's rose, deep enough to read on cream.
const pt::Rgba kAccentInk{0.62f, 0.3f, 0.44f, 1};
const pt::Vec2 kTitleAt{180, 712};
const pt::Vec2 kBigTile{380, 380};
const pt::Vec2 kFigurineTile{300, 300};
// Where the stage tile stands on the book's sheet; the other tiles are placed
// from it, as its children.
const pt::Vec2 kStageAt{-215, 360};
const pt::Vec2 kMusicAt{215, 360};
constexpr float kFigurineColumns[3] = {-315, 0, 315};
constexpr float kFigurineRows[2] = {-10, -330};
// On the music tile's upper corner, clear of the pack title above the sheet.
const pt::Vec2 kMarkAt{395, 455};
const pt::Vec2 kMarkSize{200, 200};
constexpr float kFooterY = -610;

pt::Vec2 fromStage(pt::Vec2 at) {
    return {at.x - kStageAt.x, at.y - kStageAt.y};
}

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// A tile shows the not-obtained look until the book gives it its picture; a tap
// opens the item view on it.
void makeTile(pt::Scene& scene, pt::Object* tile, int pack, CollectManager& book, pt::Object* view,
              pt::Object* sound) {
    picture(scene, tile, "Col_none" + twoDigits(pack));
    auto* button = tile->add<pt::Button>();
    const std::string code = tile->name;
    button->bind("CollectManager.View(" + quoted(code) + ")",
                 [b = &book, code](pt::Object&) { b->View(code); });
    bindSetActive(button, view, true);
    bindEffect(button, sound, "view");
}

void buildPackPages(pt::Scene& scene, pt::Object* book, CollectManager& manager, pt::Object* view,
                    pt::Object* sound) {
    pt::Object* collector = placed(book, "collector", {0, 0}, {0, 0});
    manager.collector = collector;
    pt::Object** marks[kPackCount] = {&manager.pack1,  &manager.pack2,  &manager.pack3,
                                      &manager.pack4,  &manager.pack5,  &manager.pack6,
                                      &manager.pack7,  &manager.pack8,  &manager.pack9,
                                      &manager.pack10, &manager.pack11, &manager.pack12};
    for (int pack = 1; pack <= kPackCount; ++pack) {
        const std::vector<std::string> codes = packCodes(pack);
        // Pack 1's page is the one shown at the start.
        pt::Object* page = placed(collector, codes[0], kStageAt, kBigTile, pack == 1);
        makeTile(scene, page, pack, manager, view, sound);
        makeTile(scene, placed(page, codes[1], fromStage(kMusicAt), kBigTile), pack, manager, view,
                 sound);
        for (int i = 0; i < kFigurinesPerPack; ++i) {
            const pt::Vec2 at{kFigurineColumns[i % 3], kFigurineRows[i / 3]};
            pt::Object* tile = placed(page, codes[size_t(2 + i)], fromStage(at), kFigurineTile);
            makeTile(scene, tile, pack, manager, view, sound);
        }
        // Last, so it lies over the music tile's corner.
        pt::Object* mark =
            placed(page, "pack" + std::to_string(pack), fromStage(kMarkAt), kMarkSize, false);
        picture(scene, mark, "CompleteMark");
        *marks[pack - 1] = mark;
    }
}

void buildFooter(pt::Scene& scene, pt::Object* book, CollectManager& manager, pt::Object* sound) {
    manager.navigation = caption(placed(book, "Navigation", {0, kFooterY}, {560, 80}), "", 40);
    auto arrow = [&](const char* name, float x, void (CollectManager::*step)(), const char* call) {
        pt::Object* o = placed(book, name, {x, kFooterY}, {130, 130});
        auto* image = picture(scene, o, "liveB");
        auto* button = o->add<pt::Button>();
        button->bind(call, [m = &manager, step](pt::Object&) { (m->*step)(); });
        bindEffect(button, sound, "slide1");
        return image;
    };
    manager.PrevB = arrow("PrevB", -400, &CollectManager::prev, "CollectManager.prev()");
    // The arrow pictures point right; the previous one is shown mirrored.
    manager.PrevB->object()->rotationY = 180;
    manager.NextB = arrow("NextB", 400, &CollectManager::next, "CollectManager.next()");
    manager.deadB = scene.resources().sprite("deadB");
    manager.liveB = scene.resources().sprite("liveB");
}

// The item view: its kind and number, the large picture and the name, over a dim
// layer that also closes it.
pt::Object* buildItemView(pt::Scene& scene, pt::Object* page, CollectManager& manager,
                          pt::Object* sound) {
    pt::Object* view = placed(page, "ItemView", {0, 0}, kScreen);
    view->add<pt::Canvas>()->order = collection_layout::kOverShellOrder;
    view->add<pt::Popup>();
    pt::Object* dim = placed(view, "Dim", {0, 0}, kScreen);
    picture(scene, dim, "Dim")->takesTaps = true;
    bindSetActive(dim->add<pt::Button>(), view, false);

    pt::Object* window = placed(view, "Window", {0, 40}, {820, 1040});
    picture(scene, window, "Panel");
    manager.Viewnum = caption(placed(window, "Kind", {0, 410}, {600, 70}), "", 42, kAccentInk);
    manager.Viewnum->bold = true;
    manager.ViewImage = picture(scene, placed(window, "Picture", {0, 60}, {540, 540}), "notget");
    manager.ViewImage->preserveAspect = true;
    manager.ViewTitle = caption(placed(window, "Name", {0, -330}, {700, 170}), "", 52);
    manager.ViewTitle->bold = true;
    manager.notget = scene.resources().sprite("notget");

    pt::Button* close = iconButton(scene, window, "Close", {330, 440}, 110, "IconClose");
    bindSetActive(close, view, false);
    bindEffect(close, sound, "click");
    close->object()->add<pt::BackControl>();
    return view;
}

}  // namespace

void buildCollectionPage(pt::Scene& scene, pt::Object* page, pt::Object* shell, pt::Object* sound) {
    // The book's component waits on an object of its own after everything it
    // drives, so that the card list is created before the book hides the card page.
    auto owned = std::make_unique<CollectManager>();
    CollectManager& manager = *owned;
    manager.TitleUI = shell;

    pt::Object* book = placed(page, "Book", {0, 0}, kScreen);
    // Opaque and taking taps: nothing of the table shows or answers through the book.
    picture(scene, placed(book, "BG", {0, 0}, kScreen), "BookBG")->takesTaps = true;
    // The titles sit beside the shell's coin counter, charger and advert button,
    // which stay in front of every page on the left.
    manager.collectionTitle = caption(placed(book, "Title", kTitleAt, {600, 90}), "", 60);
    manager.collectionTitle->bold = true;
    manager.packTitle = caption(placed(book, "PackTitle", {kTitleAt.x, kTitleAt.y - 80}, {600, 70}),
                                "", 42, kSubInk);
    pt::Object* back = placed(book, "collectionBack", {436, 850}, {150, 150});
    picture(scene, back, "ArrowLeft");
    pt::Button* backButton = back->add<pt::Button>();
    bindNavigate(backButton, shell, "collectionBack");
    bindEffect(backButton, sound, "click");
    back->add<pt::BackControl>();

    // The pages over the book, in the order they stack.
    collection_layout::buildCardPage(scene, page, manager, shell, sound);
    manager.CardView = buildItemView(scene, page, manager, sound);

    buildPackPages(scene, book, manager, manager.CardView, sound);
    buildFooter(scene, book, manager, sound);
    pt::Button* cards = iconButton(scene, book, "CardButton", {0, -850}, 160, "IconCard");
    bindSetActive(cards, manager.CardPage, true);
    bindEffect(cards, sound, "slide3");

    page->addChild("CollectionUI")->attach(std::move(owned));
}
