/*
 * Fills the title shell from the saved record at creation, then turns page changes into canvas
 * orders and mixer levels. The captions and the coin counter are reached through refresh, which
 * hands over to setlang and coinDisplay. A canvas's order is itself the mark of an open page:
 * NavigateButton writes it and pageOpen reads it back, with no separate flag to keep in step.
 * NavigateButton and mixersetting both end in setMixers and read the slot volumes from the record
 * on each call. The tutorial starts either from creation, after a delay, or on the way back from
 * the shop.
 */
#include "shell/TitleManager.h"

#include "collection/CollectManager.h"
#include "guide/BackgroundPlay.h"
#include "guide/Tutorial.h"
#include "media/soundeffect.h"
#include "platform/App.h"
#include "platform/NullSafe.h"
#include "platform/Scene.h"
#include "state/Catalogue.h"
#include "state/DataManager.h"
#include "table/EditMode.h"
#include "table/MainManager.h"
#include "text/Scripts.h"

namespace {
// A page counts as open at -15: in front of the table, which draws between -30 and -15.
constexpr int kPageOpen = -15;
// Both values lie outside the table's drawing range at its back end, and neither equals kPageOpen,
// which is what makes pageOpen report a closed page.
constexpr int kShopBack = -30;
constexpr int kCollectionBack = -40;
// Mixer levels are in decibels, so 0 means unattenuated, not silent.
constexpr float kFull = 0;
constexpr size_t kStageSlot = 7, kMusicSlot = 8;
constexpr double kTutorialAfterSeconds = 2;

}  // namespace

// The array's order is the numbering: pack 12 is packs[11]. The pointers lead to this object's own
// members, so a caller can fill a pack through them.
std::vector<std::string>* TitleManager::pack(int n) {
    std::vector<std::string>* packs[kPackCount] = {&Pack01, &Pack02, &Pack03, &Pack04,
                                                   &Pack05, &Pack06, &Pack07, &Pack08,
                                                   &Pack09, &Pack10, &Pack11, &Pack12};
    return n >= 1 && n <= kPackCount ? packs[n - 1] : nullptr;
}

// The touch block is lifted before tutorialco can set it; the other way round, touches would get
// through during the tutorial's delay.
void TitleManager::onCreate() {
    setActive(touchblock, false);
    // On unless the player switched it off on the settings page.
    if (pt::Scene* s = scene()) s->app().setRunInBackground(BackgroundPlay::stored());
    for (int n = 1; n <= kPackCount; ++n) *pack(n) = packCodes(n);
    refresh("All");
    const GameData& data = DataManager::Instance().gameData();
    // With Tutorial set, a player who has not opened a pack yet (Tutorial2 unset) gets no panel.
    // One who stopped between the first opening and the step that sets Tutorial3 gets it again.
    if (!data.Tutorial || (data.Tutorial2 && !data.Tutorial3))
        tutorialco();
    else
        setActive(Tutorial, false);
}

pt::Sequence TitleManager::tutorialco() {
    setActive(touchblock, true);
    co_await pt::wait(kTutorialAfterSeconds);
    setActive(Tutorial, true);
    setActive(touchblock, false);
}

void TitleManager::refresh(const std::string& type) {
    if (type == "All") {
        const std::string& stored = DataManager::Instance().gameData().Language;
        // The fallback goes only into the member; the record's empty language stays empty.
        Language = stored.empty() ? "Kor" : stored;
        coinDisplay();
        setlang(Language);
    } else if (type == "Coin") {
        coinDisplay();
    } else if (type == "Setting") {
        // Takes the member, not the record: a language changed in the record shows only after
        // "All".
        setlang(Language);
    }
}

// A language other than the three leaves the navigation captions as they were.
void TitleManager::setlang(const std::string& lang) {
    if (auto* book = Collection ? CollectManager::of(Collection->object()) : nullptr)
        book->pageset();
    if (lang == "Kor") {
        setText(EditButton, Scripts::Kor_EditButton1);
        setText(ShopButton, Scripts::Kor_ShopButton);
        setText(CollectButton, Scripts::Kor_CollectButton);
        setText(SettingButton, Scripts::Kor_Setting);
    }
    if (lang == "Eng") {
        setText(EditButton, Scripts::Eng_EditButton1);
        setText(ShopButton, Scripts::Eng_ShopButton);
        setText(CollectButton, Scripts::Eng_CollectButton);
        setText(SettingButton, Scripts::Eng_Setting);
    }
    if (lang == "Jpn") {
        setText(EditButton, Scripts::Jpn_EditButton1);
        setText(ShopButton, Scripts::Jpn_ShopButton);
        setText(CollectButton, Scripts::Jpn_CollectButton);
        setText(SettingButton, Scripts::Jpn_Setting);
    }
    auto* table = EditMode ? EditMode->get<MainManager>() : nullptr;
    // The members EditMode and Tutorial hide the classes of the same names, so the classes need
    // the leading :: in this file.
    auto* edit = EditMode2 ? EditMode2->get<::EditMode>() : nullptr;
    if (table && table->EditModeOn && edit) edit->setlanguage(lang);
}

bool TitleManager::pageOpen() const {
    return (Shop && Shop->order == kPageOpen) || (Collection && Collection->order == kPageOpen);
}

void TitleManager::NavigateButton(const std::string& type) {
    const float m = DataManager::Instance().gameData().SlotVol[kMusicSlot];
    auto* table = EditMode ? EditMode->get<MainManager>() : nullptr;
    if (type == "shopGo" || type == "collectionGo") {
        pt::Canvas* page = type == "shopGo" ? Shop : Collection;
        if (page) page->order = kPageOpen;
        if (table) table->CloseEdit();
    } else if (type == "shopBack" || type == "collectionBack") {
        if (type == "shopBack" && Shop) Shop->order = kShopBack;
        if (type == "collectionBack" && Collection) Collection->order = kCollectionBack;
        const GameData& data = DataManager::Instance().gameData();
        // BuyPage sets Tutorial2 once a pack has been opened, so leaving the shop after that
        // continues the tutorial, until Tutorial3 is set.
        if (type == "shopBack" && data.Tutorial2 && !data.Tutorial3) resumeTutorial();
        setMixers(kFull, kFull, pt::kSilentDb, m);
        return;
    }
    // The music volume moves between two channels: Cvol carries it on a page and Cvol2 at the
    // table, with the other silenced.
    setMixers(pt::kSilentDb, pt::kSilentDb, m, pt::kSilentDb);
}

// The table run goes one step on. A panel never shown in this run does its
// creation-time work as it is switched on, and that work already takes the
// first step of the table run, so it is not taken twice.
void TitleManager::resumeTutorial() {
    auto* panel = Tutorial ? Tutorial->get<::Tutorial>() : nullptr;
    // Must be read before the panel is switched on, since that may create it and make the answer
    // true in every case.
    const bool shownBefore = panel && panel->created();
    setActive(Tutorial, true);
    if (shownBefore) panel->NextButton();
}

// Types 1 and 3 differ only in Dmixer, silent against full; type 2 gives the same levels as an
// open page.
void TitleManager::mixersetting(int type) {
    const GameData& data = DataManager::Instance().gameData();
    const float s = data.SlotVol[kStageSlot], m = data.SlotVol[kMusicSlot];
    if (type == 1) setMixers(pt::kSilentDb, s, pt::kSilentDb, m);
    if (type == 2) setMixers(pt::kSilentDb, pt::kSilentDb, m, pt::kSilentDb);
    if (type == 3) setMixers(kFull, s, pt::kSilentDb, m);
}

void TitleManager::setMixers(float dmixer, float bmixer, float cvol, float cvol2) {
    if (DMixer) {
        DMixer->setFloat("Dmixer", dmixer);
        DMixer->setFloat("Bmixer", bmixer);
    }
    if (Mixer) {
        Mixer->setFloat("Cvol", cvol);
        Mixer->setFloat("Cvol2", cvol2);
    }
}

void TitleManager::playEffect(const std::string& name) {
    if (auto* player = SE ? SE->get<soundeffect>() : nullptr) player->playse(name);
}
