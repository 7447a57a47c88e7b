/*
 * Fills in the shell's references to the table, the pages and the mixers, then builds its
 * interface: the coin counter with its animations, the row of navigation buttons and the touch
 * block. The visible parts are plain objects under "UI"; what happens on a tap goes through
 * TitleManager, which the button handlers look up on the shell's object. TitleManager must already
 * be on that object, and the table and pages must exist, before buildShellPage runs.
 * navigationButton and bindNavigate are shared with other pages that add controls of their own.
 */
#include "scene/ShellPage.h"

#include "collection/CollectManager.h"
#include "platform/Animator.h"
#include "scene/MixerLayout.h"
#include "scene/TablePageParts.h"
#include "scene/Tweens.h"
#include "shell/TitleManager.h"
#include "text/Scripts.h"

using namespace table_layout;
using namespace scene_anim;

namespace {

const pt::Vec2 kScreen{1080, 1920};
const pt::Vec2 kCoinAt{-400, 858};
// The navigation buttons draw over the table (-20) but under an open page (-15),
// so a page covers them while the coin counter stays in front.
constexpr int kNavigationOrder = -18;
// Over everything but the title screen.
constexpr int kTouchBlockOrder = 900;
const pt::Rgba kCoinInk{0.45f, 0.3f, 0.2f, 1};
const pt::Rgba kSpentInk{0.9f, 0.38f, 0.42f, 1};

// A step of the count-up bumps the number; spending squeezes it and flushes it pink.
States counterStates() {
    // Grows for 0.04 s and shrinks back for 0.06 s, which fills the 0.1 s length. It ends at scale
    // 1, so repeated steps of a count do not add up.
    pt::AnimState add;
    add.name = "CoinAdd";
    add.length = 0.1f;
    add.tweens = {
        tween("", pt::Property::Scale, 0, 0.04f, xy(1, 1), xy(1.16f, 1.16f), pt::Ease::Out),
        tween("", pt::Property::Scale, 0.04f, 0.06f, xy(1.16f, 1.16f), xy(1, 1)),
    };
    pt::AnimState less;
    less.name = "CoinLess";
    less.length = 0.5f;
    // The squeeze is over at 0.42 s while the colour runs the full 0.5 s. It ends in kCoinInk, the
    // ink the label is built with, so a changed counter colour has to change in both through that
    // constant.
    less.tweens = {
        tween("", pt::Property::Scale, 0, 0.12f, xy(1, 1), xy(0.84f, 0.84f), pt::Ease::Out),
        tween("", pt::Property::Scale, 0.12f, 0.3f, xy(0.84f, 0.84f), xy(1, 1), pt::Ease::Out),
        tween("", pt::Property::Color, 0, 0.5f, kSpentInk, kCoinInk),
    };
    return states({add, less});
}

// The added amount floats up from under the counter and fades.
States plusStates(pt::Vec2 at) {
    pt::AnimState plus;
    plus.name = "CoinPlus";
    plus.length = 1.3f;
    // The position tweens use absolute places, hence the parameter: the text starts 40 below its
    // resting place and reaches it after 0.5 s. It is opaque from 0.2 s, starts to fade at 0.9 s
    // and is gone at 1.3 s, the length of the state.
    plus.tweens = {
        tween("", pt::Property::Position, 0, 0.5f, xy(at.x, at.y - 40), xy(at.x, at.y),
              pt::Ease::Out),
        tween("", pt::Property::Alpha, 0, 0.2f, one(0), one(1), pt::Ease::Out),
        tween("", pt::Property::Alpha, 0.9f, 0.4f, one(1), one(0), pt::Ease::In),
    };
    return states({plus});
}

void buildCoinCounter(pt::Scene& scene, pt::Object* ui, TitleManager& shell) {
    pt::Object* coin = placed(ui, "Coin", kCoinAt, {270, 132});
    picture(scene, coin, "CoinPanel");
    pt::Object* counter = placed(coin, "CoinText", {50, 6}, {150, 100});
    shell.CoinText = caption(counter, "0", 64, kCoinInk);
    shell.CoinText->bold = true;
    // One line that shrinks to fit, so a long balance stays inside the 150 wide field and does not
    // break into a second row.
    shell.CoinText->wrap = false;
    shell.CoinText->shrinkToFit = true;  // a balance past 999 until the next refresh
    counter->add<pt::Animator>()->states = counterStates();

    // Under the counter: the charger's countdown sits beside it.
    const pt::Vec2 plusAt{50, -110};
    pt::Object* plus = placed(coin, "coinplus", plusAt, {200, 80});
    // Built with alpha 0, so the text is invisible until CoinPlus fades it in.
    shell.coinplus = caption(plus, "", 54, {0.98f, 0.62f, 0.3f, 0});
    shell.coinplus->bold = true;
    shell.coinplus->wrap = false;
    shell.coinplus->shrinkToFit = true;
    // Gets the same point the object was placed at, so that the float ends exactly there.
    plus->add<pt::Animator>()->states = plusStates(plusAt);
}

}  // namespace

// Returns the button without any action; the caller binds what it does. The caption's label goes
// out through captionField, normally a field of the shell. The tag spans 61 to 123 below the
// button's centre and so overlaps the button's lower edge, at 75, by 14.
pt::Button* navigationButton(pt::Scene& scene, pt::Object* parent, const std::string& name,
                             pt::Vec2 at, const std::string& icon, const char* text,
                             pt::Label*& captionField) {
    pt::Button* button = iconButton(scene, parent, name, at, 150, icon);
    pt::Object* tag = placed(button->object(), "Caption", {0, -92}, {170, 62});
    captionField = pillCaption(scene, tag, text, 30);
    captionField->wrap = false;
    return button;
}

// TitleManager is looked up at each tap and not when binding, and a shell without one makes the
// tap do nothing. The handler keeps its own copy of type.
void bindNavigate(pt::Button* button, pt::Object* shell, const std::string& type) {
    button->bind("TitleManager.NavigateButton(\"" + type + "\")", [shell, type](pt::Object&) {
        if (auto* title = shell->get<TitleManager>()) title->NavigateButton(type);
    });
}

void buildShellPage(pt::Scene& scene, pt::Object* ui) {
    auto* shell = ui->get<TitleManager>();
    pt::Object* main = scene.find("Main");
    pt::Object* sound = scene.find("Main/SE");
    shell->Shop = scene.find("Shop")->get<pt::Canvas>();
    shell->Collection = scene.find("Collection")->get<pt::Canvas>();
    // The two names are easy to mix up: EditMode holds the whole table object, EditMode2 the child
    // that carries the EditMode component.
    shell->EditMode = main;
    shell->EditMode2 = scene.find("Main/Edit");
    shell->EditButton = scene.find("Main/EditButton")->get<pt::Label>();
    shell->SE = sound;
    shell->DMixer = scene.audio().mixer(kFigurineMixer);
    shell->Mixer = scene.audio().mixer(kMainMixer);

    buildCoinCounter(scene, ui, *shell);

    // Screen-sized and centred, so the buttons' positions read as screen positions from the
    // centre.
    pt::Object* navigation = placed(ui, "Navigation", {0, 0}, kScreen);
    navigation->add<pt::Canvas>()->order = kNavigationOrder;
    pt::Button* shop = navigationButton(scene, navigation, "ShopButton", {250, 850}, "IconShop",
                                        Scripts::Kor_ShopButton, shell->ShopButton);
    bindNavigate(shop, ui, "shopGo");
    bindEffect(shop, sound, "click");
    pt::Button* collect =
        navigationButton(scene, navigation, "CollectButton", {430, 850}, "IconBook",
                         Scripts::Kor_CollectButton, shell->CollectButton);
    // The book is brought up to date as it opens.
    if (auto* book = CollectManager::of(scene.find("Collection")))
        collect->bind("CollectManager.Refresh()", [book](pt::Object&) { book->Refresh(); });
    bindNavigate(collect, ui, "collectionGo");
    bindEffect(collect, sound, "click");

    // The image has no picture set here; it is there to take taps across the whole screen. Order
    // 900 puts it above the settings page, which has 50.
    pt::Object* block = placed(ui, "touchblock", {0, 0}, kScreen);
    block->add<pt::Canvas>()->order = kTouchBlockOrder;
    block->add<pt::Image>()->takesTaps = true;
    shell->touchblock = block;
}
