/*
 * Keeps one collection card in step with the saved record, turns it over, and fills the popup that
 * describes it. Refresh gathers the card's children, code and front picture into fields, then
 * GetCheck chooses between the turned and unturned look from CardList and DGet. cardview records
 * the turn and starts the flip animation. cardchange and cardinfo reuse the picture that Refresh
 * stored, and cardinfo its code too, so Refresh has to run before them.
 */
#include "collection/CardScript.h"

#include <algorithm>

#include "collection/Counts.h"
#include "media/soundeffect.h"
#include "platform/Animator.h"
#include "platform/NullSafe.h"
#include "platform/Scene.h"
#include "state/DataManager.h"
#include "text/Scripts.h"

namespace {
// The character line's spacing, in hundredths of the font size: Japanese lines
// sit closer than Korean and English ones.
constexpr float kLineGapKorEng = -10;
constexpr float kLineGapJpn = -40;
}  // namespace

pt::Button* CardScript::ownButton() const {
    return object() ? object()->get<pt::Button>() : nullptr;
}
pt::Image* CardScript::ownImage() const {
    return object() ? object()->get<pt::Image>() : nullptr;
}

void CardScript::playEffect(const std::string& name) {
    if (auto* player = SE ? SE->get<soundeffect>() : nullptr) player->playse(name);
}

void CardScript::Refresh() {
    pt::Object* card = object();
    if (!card) return;
    // Children are found by position: 0 is the picture, with the count label as its own first
    // child, and 1 is the turn button. Reordering them in the scene breaks this lookup.
    Button = card->child(1);
    ItemImage = card->child(0);
    thisis = card->name.substr(0, 3);
    // A handle: the front's pixels are decoded only once it shows.
    if (scene()) Unlockcard = scene()->resources().sprite(card->name);
    pt::Object* counter = ItemImage ? ItemImage->child(0) : nullptr;
    leftT = counter ? counter->get<pt::Label>() : nullptr;
    GetCheck();
}

void CardScript::GetCheck() {
    // A card named without a number has no entry to show.
    const std::optional<size_t> n = countIndex(thisis);
    if (!n) return;
    const GameData& data = DataManager::Instance().gameData();
    pt::Button* own = ownButton();
    pt::Button* turn = Button ? Button->get<pt::Button>() : nullptr;

    // A turned card ignores its copy count: the cover goes, the front shows, and only now does the
    // card's own button accept presses.
    if (data.CardList[*n]) {
        setActive(ItemImage, false);
        setActive(Button, false);
        if (pt::Image* face = ownImage()) face->sprite = Unlockcard;
        if (own) own->interactable = true;
        return;
    }
    setActive(ItemImage, true);
    setActive(Button, true);
    if (own) own->interactable = false;
    // A damaged save may hold a negative count: nothing found, like zero.
    const int copies = std::clamp(data.DGet[*n], 0, kCopiesToTurn);
    const bool ready = copies >= kCopiesToTurn;
    if (turn) turn->interactable = ready;
    if (ready && Button)
        if (auto* look = Button->get<pt::Image>()) look->sprite = UnlockButton;
    // The clamped count is shown, so if kCopiesToTurn were 5, a stored 7 would read 5/5 and a
    // stored -3 would read 0/5.
    pt::setText(leftT, std::to_string(copies) + "/" + std::to_string(kCopiesToTurn));
    // With no copies the picture keeps its present sprite; with at least one, figurine 12 gets
    // "D12v".
    if (copies > 0 && ItemImage && scene())
        if (auto* picture = ItemImage->get<pt::Image>())
            picture->sprite = scene()->resources().sprite("D" + twoDigits(int(*n)) + "v");
}

void CardScript::cardview() {
    pt::Object* card = object();
    // A card is named after its figurine's code followed by more: the code is its first three
    // characters.
    const std::optional<size_t> n =
        card ? countIndex(std::string_view(card->name).substr(0, 3)) : std::nullopt;
    if (!n) return;
    DataManager& manager = DataManager::Instance();
    // Only the first turn changes the record and saves it; a repeated call just replays the sound
    // and the flip.
    if (!manager.gameData().CardList[*n]) {
        manager.gameData().CardList[*n] = true;
        manager.SaveGameData();
    }
    setActive(ItemImage, false);
    setActive(Button, false);
    playEffect("newitem");
    if (auto* animator = card->get<pt::Animator>()) animator->play("Card_flip");
}

void CardScript::cardchange() {
    if (!Contents || !object()) return;
    // The counterpart under Contents is matched by having exactly this card's name.
    thiscard = Contents->child(object()->name);
    if (!thiscard) return;
    if (auto* button = thiscard->get<pt::Button>()) button->interactable = true;
    if (auto* face = thiscard->get<pt::Image>()) face->sprite = Unlockcard;
}

void CardScript::cardinfo() {
    const std::string& lang = DataManager::Instance().gameData().Language;
    if (CharText) {
        // A language other than these three leaves the label's present spacing.
        if (lang == "Kor" || lang == "Eng") CharText->lineGap = kLineGapKorEng;
        if (lang == "Jpn") CharText->lineGap = kLineGapJpn;
    }
    setActive(Popup, true);
    playEffect("slide2");
    if (CardImage) CardImage->sprite = Unlockcard;
    auto* texts = Main ? Main->get<Scripts>() : nullptr;
    if (!texts) return;
    const std::pair<pt::Label*, const char*> fields[] = {
        {Cardname, "name"}, {BText, "B"}, {LText, "L"}, {DText, "D"}, {CharText, "P"},
    };
    for (auto [label, type] : fields) {
        std::string answer = texts->CardInfo(thisis, type);
        setText(label, answer);
    }
}
