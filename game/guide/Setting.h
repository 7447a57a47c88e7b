#pragma once
// The settings page: the captions of the volume sliders, background play, the
// warning, the data reset with its confirmation, the maker's other games and
// the language choice. It is the one place where the language changes while
// the game runs (the tutorial's language page comes here too): LangSet stores
// the code and relabels every page that shows texts at that moment, and the
// page keeps a few captions of other pages in the language (the purchase
// page's "Tap to continue", the edit list's "No items", the capture popup's
// title and share caption, the advert button's picture).
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Ui.h"

class Setting : public pt::ComponentOf<Setting> {
public:
    using SpriteRef = std::shared_ptr<const pt::Sprite>;

    pt::Label* Title = nullptr;
    pt::Label* MasterVolText = nullptr;
    pt::Label* SEVolText = nullptr;
    pt::Label* BackPlayText1 = nullptr;
    pt::Label* BackPlayText2 = nullptr;
    pt::Label* WarnText = nullptr;
    pt::Label *taptext1 = nullptr, *taptext2 = nullptr, *taptext3 = nullptr;
    pt::Label* noitem = nullptr;
    // The reset control, the confirmation's title, its question and its confirming control.
    pt::Label *Delete1 = nullptr, *Delete2 = nullptr, *Delete3 = nullptr, *Delete4 = nullptr;
    pt::Label* shottitle = nullptr;
    pt::Label* sharebutton = nullptr;
    pt::Label* othergames = nullptr;
    pt::Object* Main = nullptr;     // the title shell
    pt::Object* Collect = nullptr;  // the collection book
    pt::Object* Shop = nullptr;     // the shop
    pt::Object* Toy = nullptr;      // the bubble toy
    pt::Image* ADButton = nullptr;  // its picture says whether an advert is ready
    // The advert component's own pictures: the swap tells them apart by identity.
    SpriteRef Adable_Kor, Adable_Eng, Adable_Jpn;
    SpriteRef NoAd_Kor, NoAd_Eng, NoAd_Jpn;

    // The maker's developer page in the app store, a configured address.
    std::string DeveloperPage;

    void onShow() override;
    // Closing the page saves the language and the volumes set on it.
    void onHide() override;

    // "Kor", "Eng" or "Jpn", passed on unchecked: any other code is stored and
    // every page keeps its captions.
    void LangSet(const std::string& lang);
    void refreshLang(const std::string& lang);
    // Deletes the game's stored data (the save file, every preference, the
    // presets, the wake-up alarm) and quits; the next start is a new game.
    void DataReset();
    void OpenURL();

    bool resetting() const { return blank; }

private:
    void swapAdvertPicture(const std::string& lang);
    bool blank = false;  // a data reset is under way: nothing is saved any more
};
