#pragma once
// The one player of the game's short interface and toy sounds. Callers name an
// effect ("pay", "set") or ask for a random clip of a family; every sound is a
// one-shot, so effects overlap instead of cutting each other off.
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/audio/AudioChannel.h"
#include "platform/audio/Clip.h"

class soundeffect : public pt::ComponentOf<soundeffect> {
public:
    using ClipRef = std::shared_ptr<const pt::Clip>;

    pt::AudioChannel* SE = nullptr;      // every effect but the coin, and the toys
    pt::AudioChannel* CoinSE = nullptr;  // the coin and the dial, each at a fresh pitch

    // Empty, each plays the resource of its name, loaded as it plays; a clip set here
    // plays in its place.
    ClipRef toy1_1, toy1_2, toy1_3, toy1_4, toy1_5;
    ClipRef toy2_1, toy2_2, toy2_3, toy2_4, toy2_5;
    ClipRef toy3_1, toy3_2, toy3_3, toy3_4;
    ClipRef toy4_1, toy4_2, toy4_3, toy4_4, toy4_5;
    ClipRef toy5_1, toy5_2, toy5_3, toy5_4, toy5_5, toy5_6;
    ClipRef coin, pay, shake, packopen, slide1, slide2, slide3, cardflip, packgone, packin, ok,
        click, item, newitem, nocoin, view, set, set2, result, shot;
    ClipRef dial1, dial2, dial3, dial4, dial5;

    // The named effect; any other text (other letter case included) plays nothing.
    void playse(const std::string& type);
    void Toy1();
    void Toy2();
    void Toy3();
    void Toy4();
    void Toy5();
    void dial();

    // Every clip field with the resource name it plays (the field's own name), in
    // declaration order.
    struct ClipField {
        std::string_view name;
        ClipRef soundeffect::*field;
    };
    static std::span<const ClipField> clipFields();

private:
    using Member = ClipRef soundeffect::*;
    void playFamily(std::span<const Member> family, pt::AudioChannel* channel);
    void playOn(pt::AudioChannel* channel, Member field);
    void freshCoinPitch();
};
