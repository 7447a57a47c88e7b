/*
 * Spreads a language change over the game's pages and carries out the data reset. LangSet stores
 * the code in the preferences and the record, relabels this page, then tells the shell, the book,
 * the shop and the toy, each only if it is linked and carries its component. Closing the page
 * saves the record, unless DataReset has set blank, so that the deleted save is not written again.
 */
#include "guide/Setting.h"

#include "collection/CollectManager.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Storage.h"
#include "shell/TitleManager.h"
#include "shop/ShopManager.h"
#include "state/DataManager.h"
#include "table/AlarmStore.h"
#include "table/PresetStore.h"
#include "text/LabelText.h"
#include "text/Scripts.h"
#include "toy/Toy.h"

namespace {

using text::Localized;
using text::setIn;

const Localized kSetting{Scripts::Kor_Setting, Scripts::Eng_Setting, Scripts::Jpn_Setting};
const Localized kMasterVol{Scripts::Kor_MasterVol, Scripts::Eng_MasterVol, Scripts::Jpn_MasterVol};
const Localized kSEVol{Scripts::Kor_SEVol, Scripts::Eng_SEVol, Scripts::Jpn_SEVol};
const Localized kBackgroundPlay1{Scripts::Kor_BackgroundPlay1, Scripts::Eng_BackgroundPlay1,
                                 Scripts::Jpn_BackgroundPlay1};
const Localized kBackgroundPlay2{Scripts::Kor_BackgroundPlay2, Scripts::Eng_BackgroundPlay2,
                                 Scripts::Jpn_BackgroundPlay2};
const Localized kWarn{Scripts::Kor_Warn, Scripts::Eng_Warn, Scripts::Jpn_Warn};
const Localized kTapto{Scripts::Kor_Tapto, Scripts::Eng_Tapto, Scripts::Jpn_Tapto};
const Localized kNoitem{Scripts::Kor_Noitem, Scripts::Eng_Noitem, Scripts::Jpn_Noitem};
const Localized kDel1{Scripts::Kor_Del1, Scripts::Eng_Del1, Scripts::Jpn_Del1};
const Localized kDel2{Scripts::Kor_Del2, Scripts::Eng_Del2, Scripts::Jpn_Del2};
const Localized kOther{Scripts::Kor_other, Scripts::Eng_other, Scripts::Jpn_other};
const Localized kShot{Scripts::Kor_shot, Scripts::Eng_shot, Scripts::Jpn_shot};
const Localized kShare{Scripts::Kor_share, Scripts::Eng_share, Scripts::Jpn_share};

// Gives null both for an unlinked object and for one without the component, so callers need a
// single test.
template <class T>
T* on(pt::Object* o) {
    return o ? o->get<T>() : nullptr;
}

}  // namespace

void Setting::onShow() {
    // The captions are redone at every showing, from the record's language.
    refreshLang(DataManager::Instance().gameData().Language);
}

void Setting::onHide() {
    if (!blank) DataManager::Instance().SaveGameData();
}

void Setting::LangSet(const std::string& lang) {
    DataManager::prefs().set("lang", lang);
    // The record changes before any page is told, so a page that reads the language from there
    // gets the new one.
    DataManager::Instance().gameData().Language = lang;
    refreshLang(lang);
    if (auto* shell = on<TitleManager>(Main)) shell->setlang(lang);
    if (auto* book = CollectManager::of(Collect)) book->cardpagetext(lang);
    if (auto* shop = on<ShopManager>(Shop)) shop->LangSet(lang);
    // The member Toy hides the class of the same name here, hence the leading colons.
    if (auto* toy = on<::Toy>(Toy)) toy->LangSet();
}

void Setting::refreshLang(const std::string& lang) {
    setIn(Title, lang, kSetting);
    setIn(MasterVolText, lang, kMasterVol);
    setIn(SEVolText, lang, kSEVol);
    setIn(BackPlayText1, lang, kBackgroundPlay1);
    setIn(BackPlayText2, lang, kBackgroundPlay2);
    setIn(WarnText, lang, kWarn);
    for (pt::Label* tap : {taptext1, taptext2, taptext3}) setIn(tap, lang, kTapto);
    setIn(noitem, lang, kNoitem);
    // The reset control, the confirmation's title and its confirming control share one caption;
    // only the question, Delete3, has its own.
    setIn(Delete1, lang, kDel1);
    setIn(Delete2, lang, kDel1);
    setIn(Delete3, lang, kDel2);
    setIn(Delete4, lang, kDel1);
    setIn(othergames, lang, kOther);
    swapAdvertPicture(lang);
    setIn(shottitle, lang, kShot);
    setIn(sharebutton, lang, kShare);
}

// The same availability in the new language; pictures are told apart by identity.
void Setting::swapAdvertPicture(const std::string& lang) {
    if (!ADButton) return;
    SpriteRef ready, none;
    if (lang == "Kor") ready = Adable_Kor, none = NoAd_Kor;
    if (lang == "Eng") ready = Adable_Eng, none = NoAd_Eng;
    if (lang == "Jpn") ready = Adable_Jpn, none = NoAd_Jpn;
    // Stops for a language code other than the three, and also when the new language has no ready
    // picture set, leaving the button as it is.
    if (!ready) return;
    // A reference, so assigning to it changes the button itself. With Adable_Kor showing, "Jpn"
    // puts up Adable_Jpn; with NoAd_Kor it puts up NoAd_Jpn. The null tests keep an empty button
    // from matching a picture that was never set.
    SpriteRef& shown = ADButton->sprite;
    if (shown && (shown == Adable_Kor || shown == Adable_Eng || shown == Adable_Jpn)) shown = ready;
    if (shown && (shown == NoAd_Kor || shown == NoAd_Eng || shown == NoAd_Jpn)) shown = none;
}

void Setting::DataReset() {
    // Set before anything is deleted, because onHide may still run while the game quits and would
    // otherwise save the record again.
    blank = true;
    const std::string path = DataManager::Instance().savePath();
    pt::log(path);
    // A file that is not there is no error; a bad file kept aside is not the game's data any more.
    if (!path.empty()) pt::removeFile(path);
    // This takes the language code and the background-play choice along, as both are kept in the
    // preferences.
    DataManager::prefs().deleteAll();
    for (const std::string& own :
         {presetsPath(DataManager::folders().data), alarmPath(DataManager::folders().data)})
        if (!own.empty()) pt::removeFile(own);
    DataManager::holdWrites();
    if (pt::Scene* s = scene()) s->app().quit();
}

void Setting::OpenURL() {
    // Does nothing while no address is configured.
    if (pt::Scene* s = scene(); s && !DeveloperPage.empty()) s->app().openUrl(DeveloperPage);
}
