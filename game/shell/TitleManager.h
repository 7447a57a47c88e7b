#pragma once
// The title shell: the coin counter and its wallet, the captions of the three
// navigation buttons, the pack catalogue, and the switch between the table and
// the shop or collection page, which moves the page's canvas in front of or
// behind the table and sets both mixers so the table falls silent on a page.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Ui.h"
#include "platform/audio/AudioMixer.h"

class TitleManager : public pt::ComponentOf<TitleManager> {
public:
    std::string Language;  // taken from the record by refresh("All")
    int Coin = 0;          // the number the coin display last showed

    pt::Canvas* Shop = nullptr;
    pt::Canvas* Collection = nullptr;
    pt::Object* EditMode = nullptr;   // carries the table's MainManager
    pt::Object* EditMode2 = nullptr;  // carries the edit mode's EditMode
    pt::Label* CoinText = nullptr;    // the counter; a count-up reads its value back from it
    pt::Label* coinplus = nullptr;    // "+3" or "MAX", animated by "CoinPlus"
    pt::Label *EditButton = nullptr, *ShopButton = nullptr, *CollectButton = nullptr;
    pt::Label* SettingButton = nullptr;  // the settings page's control
    pt::Object* touchblock = nullptr;    // swallows every touch while active
    pt::Object* Tutorial = nullptr;      // the tutorial panel
    pt::Object* SE = nullptr;            // carries the sound-effect player
    pt::AudioMixer* DMixer = nullptr;    // "Dmixer" and "Bmixer"
    pt::AudioMixer* Mixer = nullptr;     // "Cvol" and "Cvol2"

    // Empty until the shell is created, then pack n's eight codes in order.
    std::vector<std::string> Pack01, Pack02, Pack03, Pack04, Pack05, Pack06, Pack07, Pack08, Pack09,
        Pack10, Pack11, Pack12;

    // Pack n (1 to 12); nullptr for any other n.
    std::vector<std::string>* pack(int n);

    void onCreate() override;

    // "All", "Coin" or "Setting"; any other text does nothing.
    void refresh(const std::string& type);
    // The captions in lang; Language stays as it is.
    void setlang(const std::string& lang);
    // "shopGo", "shopBack", "collectionGo" or "collectionBack".
    void NavigateButton(const std::string& type);
    // 1, 2 or 3.
    void mixersetting(int type);
    // The shop or the collection book is in front of the table.
    bool pageOpen() const;

    // The wallet.
    void givecoin(int coins);
    void coinless(int coins);
    // What the coin counter shows of coins paid that the record already lacks (a
    // purchase pays and saves as one, with its item).
    void paid(int coins);
    void CoinClame(int get);
    pt::Sequence CoinGather(int A, int B);

    // Opens the tutorial panel two seconds into the run, touches held off meanwhile.
    pt::Sequence tutorialco();

private:
    void coinDisplay();
    void setMixers(float dmixer, float bmixer, float cvol, float cvol2);
    void resumeTutorial();
    void playEffect(const std::string& name);
};
