#pragma once
// The purchase page: the chosen pack with its title and buy control, the
// purchase (a transaction on the record, PackPurchase.h) and the pack's opening
// in stages driven by taps, ending on the result panel.
#include <memory>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Sequence.h"
#include "platform/Ui.h"

class TitleManager;

class BuyPage : public pt::ComponentOf<BuyPage> {
public:
    using SpriteRef = std::shared_ptr<const pt::Sprite>;

    pt::Image* Pack = nullptr;
    SpriteRef Pack01, Pack02, Pack03, Pack04, Pack05, Pack06, Pack07, Pack08, Pack09, Pack10,
        Pack11, Pack12;
    pt::Label* packname = nullptr;

private:
    int nowpack = 0;  // the chosen pack, 1 to 12; 0 until one is chosen

public:
    pt::Object* BackButton = nullptr;
    pt::Object* BuyButton = nullptr;  // an image, a button and an animator
    pt::Object *TouchA = nullptr, *TouchB = nullptr, *TouchC = nullptr;
    pt::Object* Card = nullptr;  // carries the character cards' list
    pt::Object* CheckPage = nullptr;
    pt::Object* NewItemBadge = nullptr;
    pt::Label* ItemNum = nullptr;
    pt::Label* ItemName = nullptr;
    pt::Label *taptext1 = nullptr, *taptext2 = nullptr, *taptext3 = nullptr;
    pt::Image *PackItem = nullptr, *PackItemView = nullptr;
    pt::Object* Effect = nullptr;
    pt::Animator* PackAni = nullptr;
    SpriteRef canbuy, cantbuy;
    pt::Object* TitleUI = nullptr;       // carries TitleManager and Scripts
    pt::Object* CollectionUI = nullptr;  // carries the collection book
    pt::Object* SE = nullptr;            // carries the sound-effect player

private:
    bool buyable = false;
    int testedCoin = 0;  // the balance the last coin test saw

public:
    pt::Button* cheatbutton = nullptr;  // present only in a developer's run
    std::vector<std::string> Pack01List, Pack02List, Pack03List, Pack04List, Pack05List, Pack06List,
        Pack07List, Pack08List, Pack09List, Pack10List, Pack11List, Pack12List;
    std::string GotItem;

    void onCreate() override;
    void onShow() override;
    void update(float dt) override;

    void pagesetting(int Packnum);
    void coincheck();

    void Buy();
    // 1 to 3 start the next stage of the opening; 4 closes the result panel.
    void ItemCheck(int num);
    void itemget(bool NewItem);
    void cheat();

    pt::Sequence PackOpen(bool Itemnew);
    pt::Sequence PackOpen1();
    pt::Sequence PackOpen2();
    pt::Sequence PackOpen3();
    pt::Sequence PackClose();

    int chosenPack() const { return nowpack; }
    bool canPay() const { return buyable; }
    // Pack n's list and sprite (1 to 12); nullptr for any other n.
    std::vector<std::string>* packList(int n);
    SpriteRef* packSprite(int n);

private:
    void refreshCards();
    void playEffect(const std::string& name);
    TitleManager* shell() const;
};
