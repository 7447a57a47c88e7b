// The purchase page: the chosen pack in a spotlight, its title, the buy control,
// the three tap areas of the opening and the result panel; the pack's five
// states animate the opening.
#include <cstdio>
#include <string>

#include "media/SEsender.h"
#include "platform/Keys.h"
#include "scene/ShopPage.h"
#include "scene/TablePageParts.h"
#include "scene/Tweens.h"
#include "shop/BuyPage.h"
#include "text/Scripts.h"

using namespace table_layout;
using namespace scene_anim;
using pt::Property;

namespace {

const pt::Vec2 kScreen{1080, 1920};
// Centre of PackView on the page. Glow, item and pack are its children, so the tweens' positions
// count from here: the item shown at kViewY 150 stands at 190 + 150 = 340 on the page.
const pt::Vec2 kPackAt{0, 190};
// Shared by the button's placement and its shake, whose tweens set whole positions rather than
// offsets; the two must agree or the button would jump when it shakes.
const pt::Vec2 kBuyAt{0, -560};
// Where the revealed item stands, in the pack's own units.
const float kViewY = 150;
// Where a new item peeks out: about half of it above the pack's crimped top.
const float kPeekY = 360;
// Where the pack goes while the item is shown: below the screen.
const float kAwayY = -1000;
// The glow's strength while the pack just stands there: PackOpen starts from it and PackGrab comes
// back to it.
constexpr float kRestGlow = 0.45f;

// The sender is looked up when the event fires, on the object handed to it, so it has to sit on
// PackView beside the animator; without one the event passes silently.
pt::EventKey effectAt(float time, const std::string& effect) {
    return {time, {"SEsender.send(\"" + effect + "\")", [effect](pt::Object& self) {
                       if (auto* s = self.get<SEsender>()) s->send(effect);
                   }}};
}

// The pack shakes harder and harder, bulges and bursts open in a flash.
pt::AnimState packOpen() {
    pt::AnimState s;
    s.name = "PackOpen";
    s.length = 2.0f;
    // Zero-length tweens set the starting pose at once: the item back at the centre behind the
    // pack, the big view hidden. The shake and burst build on that pose.
    s.tweens = {
        tween("PackItemView", Property::Alpha, 0, 0, one(0), one(0)),
        tween("PackItem", Property::Position, 0, 0, xy(0, 0), xy(0, 0)),
        tween("PackItem", Property::Alpha, 0, 0, one(1), one(1)),
        tween("Pack", Property::Alpha, 0, 0, one(1), one(1)),
    };
    // Eight slides of 0.12 s starting at 0.15, so the shake ends at 1.11, just before the bulge at
    // 1.15. The last swing is 0, which leaves the pack centred for the states that follow.
    const float swings[] = {-16, 16, -22, 22, -28, 28, -20, 0};
    float x = 0;
    for (int i = 0; i < 8; ++i) {
        s.tweens.push_back(tween("Pack", Property::Position, 0.15f + 0.12f * float(i), 0.12f,
                                 xy(x, 0), xy(swings[i], 0)));
        // Each slide starts where the one before ended: the first goes from 0 to -16, the second
        // from -16 to 16. Otherwise the pack would jump between swings.
        x = swings[i];
    }
    // Squash, stretch and settle follow on without a gap, at 1.15, 1.35 and 1.5 up to 1.8, each
    // starting from the scale the last one ended on. Change an end value together with the next
    // start.
    s.tweens.push_back(
        tween("Pack", Property::Scale, 1.15f, 0.2f, xy(1, 1), xy(1.1f, 0.9f), pt::Ease::Out));
    s.tweens.push_back(
        tween("Pack", Property::Scale, 1.35f, 0.15f, xy(1.1f, 0.9f), xy(0.95f, 1.07f)));
    s.tweens.push_back(
        tween("Pack", Property::Scale, 1.5f, 0.3f, xy(0.95f, 1.07f), xy(1, 1), pt::Ease::Out));
    // The glow ends at full strength and 1.25 size. The reveal grows it on from 1.25 and has no
    // tween for its strength, so it relies on what is left here.
    s.tweens.push_back(
        tween("Glow", Property::Alpha, 1.2f, 0.5f, one(kRestGlow), one(1), pt::Ease::Out));
    s.tweens.push_back(
        tween("Glow", Property::Scale, 1.2f, 0.7f, xy(1, 1), xy(1.25f, 1.25f), pt::Ease::Out));
    // The burst sound falls at 1.35, the moment the squashed pack springs up.
    s.events = {effectAt(0.1f, "shake"), effectAt(1.35f, "packopen")};
    return s;
}

// A new item peeks out of the pack first.
pt::AnimState packItem1() {
    pt::AnimState s;
    s.name = "PackItem1";
    s.length = 0.5f;
    // The item ends at kPeekY, the height PackItem2 takes over from; the pack only gives a little
    // and is back at its own size by 0.45.
    s.tweens = {
        tween("PackItem", Property::Alpha, 0, 0, one(1), one(1)),
        tween("PackItem", Property::Position, 0, 0.45f, xy(0, 0), xy(0, kPeekY), pt::Ease::Out),
        tween("Pack", Property::Scale, 0, 0.15f, xy(1, 1), xy(1.04f, 0.96f), pt::Ease::Out),
        tween("Pack", Property::Scale, 0.15f, 0.3f, xy(1.04f, 0.96f), xy(1, 1)),
    };
    return s;
}

// The item flies up out of the pack while the pack drops away, then comes down
// into view, big.
pt::AnimState reveal(const char* name, float fromY) {
    // The big view starts at 150 + 280 = 430 and sinks to 150 while it grows.
    const float above = kViewY + 280;
    pt::AnimState s;
    s.name = name;
    s.length = 1.0f;
    // Two images play one item. The small one fades out from 0.2 to 0.4 on its way up and the big
    // one fades in from 0.35 to 0.55, so the short overlap hides the exchange. fromY must be the
    // height at which the state before left the small one.
    s.tweens = {
        tween("PackItem", Property::Position, 0, 0.4f, xy(0, fromY), xy(0, 600), pt::Ease::Out),
        tween("PackItem", Property::Alpha, 0.2f, 0.2f, one(1), one(0)),
        tween("Pack", Property::Position, 0.15f, 0.6f, xy(0, 0), xy(0, kAwayY), pt::Ease::In),
        tween("Pack", Property::Alpha, 0.25f, 0.5f, one(1), one(0)),
        tween("PackItemView", Property::Alpha, 0.35f, 0.2f, one(0), one(1), pt::Ease::Out),
        tween("PackItemView", Property::Position, 0.35f, 0.45f, xy(0, above), xy(0, kViewY),
              pt::Ease::Out),
        tween("PackItemView", Property::Scale, 0.35f, 0.45f, xy(0.7f, 0.7f), xy(1.08f, 1.08f),
              pt::Ease::Out),
        tween("PackItemView", Property::Scale, 0.8f, 0.2f, xy(1.08f, 1.08f), xy(1, 1)),
        tween("Glow", Property::Position, 0.3f, 0.5f, xy(0, 0), xy(0, kViewY), pt::Ease::Out),
        tween("Glow", Property::Scale, 0.3f, 0.6f, xy(1.25f, 1.25f), xy(1.45f, 1.45f),
              pt::Ease::Out),
    };
    s.events = {effectAt(0.25f, "packgone")};
    return s;
}

// The item fades, the pack comes back up into its place.
pt::AnimState packGrab() {
    pt::AnimState s;
    s.name = "PackGrab";
    s.length = 1.0f;
    // Undoes the reveal, so its start values are the reveal's end values. The small item is
    // centred but kept invisible until 1.0, when the pack is back in front of it; shown sooner, it
    // would be seen without its pack. The end is the pose PackOpen begins with.
    s.tweens = {
        tween("PackItemView", Property::Alpha, 0, 0.3f, one(1), one(0)),
        tween("PackItemView", Property::Scale, 0, 0.3f, xy(1, 1), xy(0.6f, 0.6f), pt::Ease::In),
        tween("PackItem", Property::Alpha, 0, 0, one(0), one(0)),
        tween("PackItem", Property::Position, 0, 0, xy(0, 0), xy(0, 0)),
        tween("Pack", Property::Position, 0.2f, 0.6f, xy(0, kAwayY), xy(0, 0), pt::Ease::Out),
        tween("Pack", Property::Alpha, 0.2f, 0.3f, one(0), one(1)),
        tween("Pack", Property::Scale, 0.8f, 0.1f, xy(1, 1), xy(1.04f, 0.96f)),
        tween("Pack", Property::Scale, 0.9f, 0.1f, xy(1.04f, 0.96f), xy(1, 1)),
        tween("Glow", Property::Position, 0, 0.6f, xy(0, kViewY), xy(0, 0)),
        tween("Glow", Property::Alpha, 0, 0.8f, one(1), one(kRestGlow)),
        tween("Glow", Property::Scale, 0, 0.8f, xy(1.45f, 1.45f), xy(1, 1)),
        tween("PackItem", Property::Alpha, 1.0f, 0, one(1), one(1)),
    };
    s.events = {effectAt(0.2f, "packin")};
    return s;
}

// No coin: the buy control shakes its head and blushes.
States buyStates() {
    pt::AnimState s;
    s.name = "nocoin";
    s.length = 0.5f;
    // Offsets from kBuyAt, five slides of 0.1 s filling the 0.5 s state; the closing 0 brings the
    // button back to its place.
    const float swings[] = {-18, 18, -12, 12, 0};
    float x = 0;
    for (int i = 0; i < 5; ++i) {
        s.tweens.push_back(tween("", Property::Position, 0.1f * float(i), 0.1f,
                                 xy(kBuyAt.x + x, kBuyAt.y), xy(kBuyAt.x + swings[i], kBuyAt.y)));
        x = swings[i];
    }
    s.tweens.push_back(tween("", Property::Color, 0, 0.5f, {1, 0.7f, 0.72f, 1}, {1, 1, 1, 1}));
    return states({s});
}

// A slow breath, for the tap captions and the new item's sparkles.
States breath(const char* name, float seconds, Property property, pt::Rgba low, pt::Rgba high) {
    pt::AnimState s;
    s.name = name;
    s.length = seconds;
    s.loop = true;
    // Begins and ends on the high value, so the loop closes without a jump: the tap caption goes
    // from 1.04 down to 0.94 at 0.7 s and is back at 1.4 s.
    s.tweens = {tween("", property, 0, seconds / 2, high, low),
                tween("", property, seconds / 2, seconds / 2, low, high)};
    return states({s});
}

// A full-screen tap area with its caption low on the screen.
pt::Object* tapArea(pt::Object* page, const char* name, BuyPage& buy, int step,
                    pt::Label*& captionField) {
    // Hidden at first. The step given here is what a tap hands to ItemCheck: the three areas pass
    // 1 to 3, and the result panel's OK passes 4. captionField is a reference, so the label lands
    // straight in the BuyPage's own field.
    pt::Object* area = placed(page, name, {0, 0}, kScreen, false);
    area->add<pt::Button>()->bind("BuyPage.ItemCheck(" + std::to_string(step) + ")",
                                  [b = &buy, step](pt::Object&) { b->ItemCheck(step); });
    pt::Object* text = placed(area, "taptext", {0, -600}, {900, 90});
    captionField = caption(text, Scripts::Kor_Tapto, 46, kPillInk);
    captionField->bold = true;
    // It breathes in size, not in strength, so it reads at every moment.
    text->add<pt::Animator>()->states =
        breath("pulse", 1.4f, Property::Scale, xy(0.94f, 0.94f), xy(1.04f, 1.04f));
    // Nothing in this builder plays the loop, so it is named as the default state. The pack's and
    // the buy button's animators name none.
    text->get<pt::Animator>()->defaultState = "pulse";
    return area;
}

void buildResultPanel(pt::Scene& scene, pt::Object* page, BuyPage& buy, pt::Object* sound) {
    pt::Object* check = placed(page, "CheckPage", {0, 0}, kScreen, false);
    check->add<pt::Popup>();  // over the pack: the ring stays on its OK
    buy.CheckPage = check;
    // CheckPage is centred on the screen, not on the pack, so the pack's own offset is added to
    // bring the sparkles to 340, round the revealed item.
    pt::Object* effect = placed(check, "Effect", {0, kPackAt.y + kViewY}, {900, 900});
    picture(scene, effect, "Sparkles");
    effect->add<pt::Animator>()->states =
        breath("twinkle", 1.6f, Property::Scale, xy(0.94f, 0.94f), xy(1.05f, 1.05f));
    effect->get<pt::Animator>()->defaultState = "twinkle";
    buy.Effect = effect;

    pt::Object* window = placed(check, "Window", {0, -520}, {880, 560});
    picture(scene, window, "Panel");
    buy.ItemNum = caption(placed(window, "ItemNum", {0, 150}, {760, 70}), "", 44, kSubInk);
    buy.ItemName = caption(placed(window, "ItemName", {0, 20}, {800, 170}), "", 60);
    buy.ItemName->bold = true;
    // The window's top edge is at 280, so the badge, reaching from 212 to 312, sticks out over it.
    pt::Object* badge = placed(window, "NewItemBadge", {0, 262}, {200, 100});
    picture(scene, badge, "NewBadge");
    buy.NewItemBadge = badge;
    pt::Button* ok = pillButton(scene, window, "OK", {0, -180}, {300, 110}, "OK", 48);
    ok->bind("BuyPage.ItemCheck(4)", [b = &buy](pt::Object&) { b->ItemCheck(4); });
    bindEffect(ok, sound, "click");
}

}  // namespace

// Finds Main/SE, UI and Collection by path, so those pages' objects and the table page's sound
// must exist before this runs, as buildGameSceneWith arranges. The page returned is hidden until
// something opens it.
pt::Object* buildPurchasePage(pt::Scene& scene, pt::Object* shop, const ShopOptions& options) {
    pt::Object* sound = scene.find("Main/SE");
    pt::Object* page = placed(shop, "BuyPage", {0, 0}, kScreen, false);
    auto* buy = page->add<BuyPage>();
    buy->TitleUI = scene.find("UI");
    buy->CollectionUI = scene.find("Collection");
    buy->SE = sound;
    // packSprite gives the address of the slot to fill, for n from 1 to 12. A name such as Pack07
    // takes six characters and the closing zero, which the buffer of 8 holds.
    for (int n = 1; n <= 12; ++n) {
        char name[8];
        std::snprintf(name, sizeof name, "Pack%02d", n);
        *buy->packSprite(n) = scene.resources().sprite(name);
    }
    buy->canbuy = scene.resources().sprite("canbuy");
    buy->cantbuy = scene.resources().sprite("cantbuy");

    picture(scene, placed(page, "Backdrop", {0, 0}, kScreen), "BuyBG")->takesTaps = true;

    // The children's names are the paths the tweens use, so rename both together. Their order
    // matters too: the small item is made before the pack and lies hidden behind it, while the big
    // view comes last, in front.
    pt::Object* view = placed(page, "PackView", kPackAt, {600, 800});
    picture(scene, placed(view, "Glow", {0, 0}, {1000, 1000}), "Glow")->color.a = kRestGlow;
    buy->PackItem = placed(view, "PackItem", {0, 0}, {400, 400})->add<pt::Image>();
    buy->PackItem->preserveAspect = true;
    buy->Pack = picture(scene, placed(view, "Pack", {0, 0}, {600, 800}), "Pack01");
    buy->PackItemView = placed(view, "PackItemView", {0, kViewY}, {560, 560})->add<pt::Image>();
    buy->PackItemView->preserveAspect = true;
    buy->PackItemView->color.a = 0;
    buy->PackAni = view->add<pt::Animator>();
    buy->PackAni->states = states(
        {packOpen(), packItem1(), reveal("PackItem2", kPeekY), reveal("PackItem3", 0), packGrab()});
    view->add<SEsender>()->SE = sound;

    pt::Object* title = placed(page, "packname", {0, -330}, {940, 110});
    buy->packname = caption(title, "", 60);
    buy->packname->bold = true;

    pt::Object* buyButton = placed(page, "BuyButton", kBuyAt, {480, 160});
    buyButton->add<pt::Image>()->sprite = buy->canbuy;
    buyButton->add<pt::Button>()->bind("BuyPage.Buy()", [b = buy](pt::Object&) { b->Buy(); });
    buyButton->add<pt::Animator>()->states = buyStates();
    buy->BuyButton = buyButton;

    pt::Object* back = placed(page, "BackButton", {436, 850}, {150, 150});
    picture(scene, back, "ArrowLeft");
    pt::Button* backButton = back->add<pt::Button>();
    bindSetActive(backButton, page, false);
    back->add<pt::BackControl>();
    bindEffect(backButton, sound, "click");
    buy->BackButton = back;

    // With the option off the button is not made and cheatbutton keeps its default, so code that
    // uses the field has to allow for that.
    if (options.cheat) {
        pt::Button* cheat =
            pillButton(scene, page, "cheatbutton", {-330, -850}, {300, 100}, "+100", 40);
        cheat->bind("BuyPage.cheat()", [b = buy](pt::Object&) { b->cheat(); });
        buy->cheatbutton = cheat;
    }

    // Made after the buy and back buttons, so that an open area lies over them and takes the taps
    // during the opening. The result panel follows, which keeps its OK above the areas.
    buy->TouchA = tapArea(page, "TouchA", *buy, 1, buy->taptext1);
    buy->TouchB = tapArea(page, "TouchB", *buy, 2, buy->taptext2);
    buy->TouchC = tapArea(page, "TouchC", *buy, 3, buy->taptext3);
    buildResultPanel(scene, page, *buy, sound);
    return page;
}
