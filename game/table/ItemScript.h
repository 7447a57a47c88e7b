#pragma once
// One figurine place's figurine: loads what the record puts at its place,
// shows it, drives its idle animation at a slightly random speed and makes its
// sound. Looping figurines play on and on; middle ones play now and then with a
// rest between chances; short ones play one of two quick sounds at rare moments.
#include <array>
#include <memory>
#include <string>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Resources.h"
#include "platform/Sequence.h"
#include "platform/Ui.h"
#include "platform/audio/AudioChannel.h"

class ItemScript : public pt::ComponentOf<ItemScript> {
public:
    int slot = 0;  // this figurine's place, 1 to 6
    pt::AudioChannel* Audio = nullptr;
    bool PlayShort = false;
    bool PlayMiddle = false;
    pt::Animator* Anim = nullptr;
    pt::Image* thisImg = nullptr;
    pt::Object* Main = nullptr;  // the table: while its edit mode is on, touches go to the markers

private:
    bool waitagain = false;  // a middle figurine is resting
    std::string Itemname;
    int Itemnumber = 0;

public:
    // Entry n: figurine n is a short one, respectively a middle one.
    std::array<bool, 73> Shortlist{};
    std::array<bool, 73> Middlelist{};

private:
    std::shared_ptr<const pt::Sprite> spriteA, spriteB;

public:
    std::shared_ptr<const pt::Clip> clip1, clip2;

    void onCreate() override { profileSetStart(); }

    void profileSetStart();
    // Loads the figurine standing at place slotnum (1 to 6) of the record.
    void profileSet(int slotnum);
    void spriteSet();
    void shortcheck();
    void clipSet();
    // One pop chance; the idle animation's every cycle fires one.
    void Pop();
    // A touch: a pop chance that always comes up.
    void Tap();
    pt::Sequence wait2s();

private:
    bool empty() const { return Itemname == "D00"; }
    void popChance(bool sure);
    void showPop();
    void playSound(const std::shared_ptr<const pt::Clip>& clip);
};
