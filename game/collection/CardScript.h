#pragma once
// One character card on the card page. It counts the figurine's copies ever
// obtained (DGet) up to five; at five its turn-over button becomes usable, and a
// turn is for good (CardList, saved at once): the card then shows its front and
// opens the character's popup when tapped.
//
// The card object is named with its figurine code first ("D07_card"); its child 0
// is the figurine picture (whose child 0 is the counter), its child 1 the
// turn-over button; it carries its own face image, a button, an Animator with
// "Card_flip" and this component.
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Ui.h"

class CardScript : public pt::ComponentOf<CardScript> {
public:
    using SpriteRef = std::shared_ptr<const pt::Sprite>;

    SpriteRef Unlockcard;    // the front: the picture named as the card object
    SpriteRef UnlockButton;  // the turn-over button's look once usable

private:
    pt::Object* Button = nullptr;
    pt::Object* ItemImage = nullptr;
    pt::Label* leftT = nullptr;

public:
    pt::Object* Popup = nullptr;
    pt::Object* Contents = nullptr;  // holds the cards

private:
    pt::Object* thiscard = nullptr;

public:
    pt::Image* CardImage = nullptr;
    pt::Label* CharText = nullptr;
    pt::Label *BText = nullptr, *LText = nullptr, *DText = nullptr;
    pt::Label* Cardname = nullptr;
    pt::Object* Main = nullptr;  // carries Scripts
    pt::Object* SE = nullptr;    // carries soundeffect

private:
    std::string thisis;

public:
    void Refresh();
    void GetCheck();
    void cardview();
    void cardchange();
    void cardinfo();

    // The copies a counter counts up to.
    static constexpr int kCopiesToTurn = 5;

private:
    pt::Button* ownButton() const;
    pt::Image* ownImage() const;
    void playEffect(const std::string& name);
};
