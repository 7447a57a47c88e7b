#include "scene/GameScene.h"

#include "platform/Ui.h"
#include "scene/CollectionPage.h"
#include "scene/IncomePage.h"
#include "scene/MixerLayout.h"
#include "scene/SettingPage.h"
#include "scene/ShellPage.h"
#include "scene/ShopPage.h"
#include "scene/TablePage.h"
#include "scene/TablePageParts.h"
#include "scene/TitleScreen.h"
#include "scene/ToyPage.h"
#include "scene/TutorialPage.h"
#include "shell/TitleManager.h"
#include "state/LoadManager.h"
#include "state/SaveNotice.h"
#include "text/Scripts.h"

namespace {
const pt::Vec2 kScreen{1080, 1920};

// A page: a full-screen object with its own draw order, off until the loader
// switches the pages on (their creation-time work starts then).
pt::Object* addPage(pt::Scene& scene, const char* name, int order) {
    pt::Object* page = scene.root().addChild(name, false);
    page->size = kScreen;
    page->add<pt::Canvas>()->order = order;
    return page;
}

// Over every page and the title screen, under the share sheet: a save that failed
// is said wherever the player is.
void buildSaveNotice(pt::Scene& scene) {
    pt::Object* notice = scene.root().addChild("SaveNotice");
    notice->add<pt::Canvas>()->order = 2000;
    pt::Object* note = table_layout::placed(notice, "Note", {0, 560}, {860, 72}, false);
    notice->add<SaveNotice>()->Words = table_layout::pillCaption(scene, note, "", 30);
}

}  // namespace

void buildGameScene(pt::Scene& scene) {
    buildGameSceneWith(scene, {});
}

void buildGameSceneWith(pt::Scene& scene, const GameOptions& options) {
    buildGameMixers(scene.audio());

    // The table draws between an open page (-15) and a page sent back (the shop
    // at -30, the collection book at -40); the shell's interface stays in front.
    pt::Object* main = addPage(scene, "Main", -20);
    pt::Object* shop = addPage(scene, "Shop", -30);
    pt::Object* collection = addPage(scene, "Collection", -40);
    pt::Object* ui = addPage(scene, "UI", -10);

    // The shell's components come first: the pages' controls reach them on its object
    // (the catalogue, the texts, the wallet, the navigation).
    ui->add<TitleManager>();
    ui->add<Scripts>()->Main = ui;

    // Each page's builder fills its own object, one call per page, each in its own file.
    buildTablePage(scene, main);
    buildShopPage(scene, shop, {.cheat = options.dev});
    // The toy's page lies over the shop's own objects, so it comes after them.
    pt::Object* toy = buildToyPage(scene, shop, ui, scene.find("Main/SE"));
    bindToyEntry(scene, shop, toy);
    buildCollectionPage(scene, collection, ui, main->child("SE"));
    // Last of the pages: the shell takes the others' objects.
    buildShellPage(scene, ui);
    buildIncome(scene, ui);
    captureHidesShell(main, ui);
    // Over all of them: the settings page keeps some of their captions in the
    // language, and the tutorial's language page changes it through the settings.
    pt::Object* setting = buildSettingPage(scene, ui);
    buildTutorialPanel(scene, ui, setting);

    TitleScreen title = buildTitleScreen(scene);
    buildSaveNotice(scene);

    // After the title screen in the tree, so that what it starts on creation exists.
    auto* loader = scene.root().addChild("Loader")->add<LoadManager>();
    loader->Main = main;
    loader->Shop = shop;
    loader->Collection = collection;
    loader->UI = ui;
    loader->TitleCan = title.canvas;
    loader->TitleBG = title.background;
    loader->Mixer = scene.audio().mixer(kMainMixer);
}
