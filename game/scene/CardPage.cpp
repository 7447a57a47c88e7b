// The character-card page: the 72 cards in a scroll view, three a row, and the
// popup a turned card opens with its character's details.
#include <memory>
#include <string>
#include <vector>

#include "collection/CardScript.h"
#include "collection/CollectManager.h"
#include "collection/Counts.h"
#include "collection/cardmanager.h"
#include "platform/Animator.h"
#include "platform/Keys.h"
#include "scene/CollectionPage.h"
#include "scene/TablePageParts.h"
#include "scene/Tweens.h"
#include "shop/BuyPage.h"
#include "state/Catalogue.h"
#include "state/ItemCode.h"

using namespace table_layout;

namespace {

const pt::Vec2 kScreen{1080, 1920};
const pt::Vec2 kCardSize{300, 420};
constexpr int kColumns = 3;
const pt::Vec2 kCardSpacing{30, 36};
constexpr float kListPadding = 30;
// The list fills the page under the titles.
const pt::Vec2 kScrollAt{0, -190};
const pt::Vec2 kScrollSize{1040, 1500};
constexpr pt::Rgba kWhite{1, 1, 1, 1};
constexpr pt::Rgba kEdgeShade{0.72f, 0.68f, 0.76f, 1};

// A real turn: the card lifts a little and narrows to its edge, shows its front
// from the edge on and widens again; then cardchange makes it tappable.
std::shared_ptr<const std::vector<pt::AnimState>> flipStates() {
    constexpr float half = 0.22f, settle = 0.2f;
    pt::AnimState flip;
    flip.name = "Card_flip";
    flip.length = 2 * half + settle;
    flip.tweens = {
        scene_anim::tween("", pt::Property::RotationY, 0, half, {0}, {90}, pt::Ease::In),
        scene_anim::tween("", pt::Property::RotationY, half, half, {90}, {0}, pt::Ease::Out),
        scene_anim::tween("", pt::Property::Scale, 0, half, {1, 1}, {1.1f, 1.1f}, pt::Ease::Out),
        scene_anim::tween("", pt::Property::Scale, half, half + settle, {1.1f, 1.1f}, {1, 1},
                          pt::Ease::InOut),
        // Turned away from the light near its edge.
        scene_anim::tween("", pt::Property::Color, 0, half, kWhite, kEdgeShade, pt::Ease::In),
        scene_anim::tween("", pt::Property::Color, half, half, kEdgeShade, kWhite, pt::Ease::Out),
    };
    flip.events = {
        {half,
         {"Image.sprite = CardScript.Unlockcard",
          [](pt::Object& self) {
              auto* card = self.get<CardScript>();
              auto* face = self.get<pt::Image>();
              if (card && face) face->sprite = card->Unlockcard;
          }}},
        {flip.length,
         {"CardScript.cardchange()",
          [](pt::Object& self) {
              if (auto* card = self.get<CardScript>()) card->cardchange();
          }}},
    };
    return std::make_shared<const std::vector<pt::AnimState>>(std::vector{flip});
}

// What every card shares: the popup's parts, the front's source and the sound.
struct CardParts {
    CardScript fields;
    std::shared_ptr<const std::vector<pt::AnimState>> flip;
};

void buildCard(pt::Scene& scene, pt::Object* list, int number, const CardParts& parts,
               pt::Vec2 at) {
    const std::string code = itemCode(kFigurine, number);
    pt::Object* card = placed(list, code + "_card", at, kCardSize);
    picture(scene, card, "CardBack" + twoDigits(figurinePack(number).value_or(1)));
    auto* own = card->add<pt::Button>();
    own->interactable = false;
    own->bind("CardScript.cardinfo()", [](pt::Object& self) {
        if (auto* c = self.get<CardScript>()) c->cardinfo();
    });
    card->add<pt::Animator>()->states = parts.flip;
    card->attach(parts.fields.clone());

    // Child 0: the figurine with its counter (and its number); child 1: the turn-over button.
    pt::Object* figure = placed(card, "Figure", {0, 50}, {230, 230});
    picture(scene, figure, "notget")->preserveAspect = true;
    pt::Object* count = placed(figure, "Count", {0, -140}, {150, 54});
    pillCaption(scene, count, "0/5", 34);
    caption(placed(figure, "Number", {0, 128}, {200, 40}), "No." + twoDigits(number), 28)->bold =
        true;

    pt::Object* turn = placed(card, "Turn", {0, -165}, {200, 74});
    picture(scene, turn, "LockButton");
    auto* button = turn->add<pt::Button>();
    button->interactable = false;
    button->bind("CardScript.cardview()", [card](pt::Object&) {
        if (auto* c = card->get<CardScript>()) c->cardview();
    });
}

// The popup: the card's front, the name, three detail rows with their icons and
// the character's own words in a bubble.
pt::Object* buildPopup(pt::Scene& scene, pt::Object* page, CardScript& fields, pt::Object* sound) {
    pt::Object* popup = placed(page, "Popup", {0, 0}, kScreen, false);
    popup->add<pt::Canvas>()->order = collection_layout::kOverShellOrder;
    popup->add<pt::Popup>();
    pt::Object* dim = placed(popup, "Dim", {0, 0}, kScreen);
    picture(scene, dim, "Dim")->takesTaps = true;
    bindSetActive(dim->add<pt::Button>(), popup, false);

    pt::Object* window = placed(popup, "Window", {0, 0}, {940, 1600});
    picture(scene, window, "PanelTall");
    fields.CardImage = placed(window, "Card", {0, 380}, {440, 616})->add<pt::Image>();
    fields.Cardname = caption(placed(window, "Name", {0, 10}, {760, 90}), "", 64);
    fields.Cardname->bold = true;
    pt::Label** rows[3] = {&fields.BText, &fields.LText, &fields.DText};
    const char* icons[3] = {"IconCake", "IconHeart", "IconCloud"};
    const char* names[3] = {"Birthday", "Likes", "Dislikes"};
    for (int i = 0; i < 3; ++i) {
        pt::Object* row = placed(window, names[i], {0, -95.0f - 80 * i}, {760, 72});
        picture(scene, placed(row, "Icon", {-230, 0}, {72, 72}), icons[i]);
        *rows[i] = caption(placed(row, "Text", {120, 0}, {580, 72}), "", 40);
        (*rows[i])->align = pt::Align::Left;
        (*rows[i])->wrap = false;
    }
    pt::Object* bubble = placed(window, "Bubble", {0, -530}, {820, 300});
    picture(scene, bubble, "SpeechBubble");
    fields.CharText = caption(placed(bubble, "Line", {0, -18}, {720, 220}), "", 36);

    pt::Button* close = iconButton(scene, window, "Close", {390, 720}, 110, "IconClose");
    bindSetActive(close, popup, false);
    bindEffect(close, sound, "click");
    close->object()->add<pt::BackControl>();
    return popup;
}

}  // namespace

namespace collection_layout {

void buildCardPage(pt::Scene& scene, pt::Object* page, CollectManager& book, pt::Object* shell,
                   pt::Object* sound) {
    pt::Object* cardPage = placed(page, "CardPage", {0, 0}, kScreen);
    book.CardPage = cardPage;
    picture(scene, placed(cardPage, "BG", {0, 0}, kScreen), "CardBG")->takesTaps = true;
    // Beside the shell's controls on the left, as the book's titles.
    book.cardtitle = caption(placed(cardPage, "Title", {180, 722}, {600, 90}), "", 56);
    book.cardtitle->bold = true;
    book.cardtscript = caption(placed(cardPage, "Line", {180, 630}, {600, 96}), "", 30, kSubInk);
    pt::Object* back = placed(cardPage, "Back", {436, 850}, {150, 150});
    picture(scene, back, "ArrowLeft");
    auto* backButton = back->add<pt::Button>();
    bindSetActive(backButton, cardPage, false);
    bindEffect(backButton, sound, "click");
    back->add<pt::BackControl>();

    pt::Object* scroll = placed(cardPage, "Scroll", kScrollAt, kScrollSize);
    const int rows = int(cardmanager::kCards + kColumns - 1) / kColumns;
    const float height = 2 * kListPadding + rows * kCardSize.y + (rows - 1) * kCardSpacing.y;
    pt::Object* list = placed(scroll, "Content", {0, 0}, {kScrollSize.x, height});
    scroll->add<pt::ScrollView>()->content = list;

    CardParts parts;
    parts.flip = flipStates();
    parts.fields.UnlockButton = scene.resources().sprite("UnlockButton");
    parts.fields.Contents = list;
    parts.fields.Main = shell;
    parts.fields.SE = sound;
    // After the list: the popup draws over the page.
    parts.fields.Popup = buildPopup(scene, page, parts.fields, sound);

    const float left = -(kColumns - 1) * (kCardSize.x + kCardSpacing.x) / 2;
    const float top = height / 2 - kListPadding - kCardSize.y / 2;
    for (int i = 0; i < int(cardmanager::kCards); ++i) {
        const pt::Vec2 at{left + (i % kColumns) * (kCardSize.x + kCardSpacing.x),
                          top - float(i / kColumns) * (kCardSize.y + kCardSpacing.y)};
        buildCard(scene, list, i + 1, parts, at);
    }
    list->add<cardmanager>();
    // Every purchase brings the cards up to date; the shop's pages are built before these.
    if (pt::Object* purchase = scene.find("Shop/BuyPage"))
        if (auto* buy = purchase->get<BuyPage>()) buy->Card = list;
}

}  // namespace collection_layout
