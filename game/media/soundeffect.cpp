/*
 * Turns an effect name or a toy family into one clip and plays it on one of two channels. A name
 * is looked up in kNamedEffects and a family gets a random draw, and both routes end in playOn,
 * which finds the clip for a field of this component. The tables hold pointers to members instead
 * of clips, so a field also serves as the key to its resource name in clipFields. Coin and dial
 * sounds share CoinSE, whose pitch is redrawn before each of them; the rest go to SE at the pitch
 * that channel has.
 */
#include "media/soundeffect.h"

#include <array>

#include "platform/Scene.h"

namespace {

using Field = soundeffect::ClipRef soundeffect::*;

// The named effects in the order they are tested; "coin" alone plays on the coin channel.
struct NamedEffect {
    std::string_view name;
    // A pointer to member can sit in a constexpr table; the clip itself is read from the playing
    // component only when the effect sounds.
    Field clip;
};
// clang-format off
constexpr NamedEffect kNamedEffects[] = {
    {"coin", &soundeffect::coin},         {"pay", &soundeffect::pay},
    {"shake", &soundeffect::shake},       {"packopen", &soundeffect::packopen},
    {"slide1", &soundeffect::slide1},     {"slide2", &soundeffect::slide2},
    {"slide3", &soundeffect::slide3},     {"cardflip", &soundeffect::cardflip},
    {"packgone", &soundeffect::packgone}, {"packin", &soundeffect::packin},
    {"item", &soundeffect::item},         {"newitem", &soundeffect::newitem},
    {"ok", &soundeffect::ok},             {"click", &soundeffect::click},
    {"nocoin", &soundeffect::nocoin},     {"view", &soundeffect::view},
    {"set", &soundeffect::set},           {"set2", &soundeffect::set2},
    {"result", &soundeffect::result},     {"shot", &soundeffect::shot},
};

// The size is the upper bound of the draw in playFamily, so it has to match the entries listed:
// too large a size would leave null member pointers at the end, and playOn would dereference one.
// A new clip also needs its row in clipFields to be found by name.
constexpr std::array<Field, 5> kToy1 = {&soundeffect::toy1_1, &soundeffect::toy1_2, &soundeffect::toy1_3,
                                        &soundeffect::toy1_4, &soundeffect::toy1_5};
constexpr std::array<Field, 5> kToy2 = {&soundeffect::toy2_1, &soundeffect::toy2_2, &soundeffect::toy2_3,
                                        &soundeffect::toy2_4, &soundeffect::toy2_5};
constexpr std::array<Field, 4> kToy3 = {&soundeffect::toy3_1, &soundeffect::toy3_2, &soundeffect::toy3_3,
                                        &soundeffect::toy3_4};
constexpr std::array<Field, 5> kToy4 = {&soundeffect::toy4_1, &soundeffect::toy4_2, &soundeffect::toy4_3,
                                        &soundeffect::toy4_4, &soundeffect::toy4_5};
constexpr std::array<Field, 6> kToy5 = {&soundeffect::toy5_1, &soundeffect::toy5_2, &soundeffect::toy5_3,
                                        &soundeffect::toy5_4, &soundeffect::toy5_5, &soundeffect::toy5_6};
constexpr std::array<Field, 5> kDial = {&soundeffect::dial1, &soundeffect::dial2, &soundeffect::dial3,
                                        &soundeffect::dial4, &soundeffect::dial5};
// clang-format on

constexpr float kPitchLow = 1.0f, kPitchHigh = 1.5f;

}  // namespace

std::span<const soundeffect::ClipField> soundeffect::clipFields() {
    // Static because the returned span only points at the array and is read after this call ends.
    static const ClipField fields[] = {
        {"toy1_1", &soundeffect::toy1_1},     {"toy1_2", &soundeffect::toy1_2},
        {"toy1_3", &soundeffect::toy1_3},     {"toy1_4", &soundeffect::toy1_4},
        {"toy1_5", &soundeffect::toy1_5},     {"toy2_1", &soundeffect::toy2_1},
        {"toy2_2", &soundeffect::toy2_2},     {"toy2_3", &soundeffect::toy2_3},
        {"toy2_4", &soundeffect::toy2_4},     {"toy2_5", &soundeffect::toy2_5},
        {"toy3_1", &soundeffect::toy3_1},     {"toy3_2", &soundeffect::toy3_2},
        {"toy3_3", &soundeffect::toy3_3},     {"toy3_4", &soundeffect::toy3_4},
        {"toy4_1", &soundeffect::toy4_1},     {"toy4_2", &soundeffect::toy4_2},
        {"toy4_3", &soundeffect::toy4_3},     {"toy4_4", &soundeffect::toy4_4},
        {"toy4_5", &soundeffect::toy4_5},     {"toy5_1", &soundeffect::toy5_1},
        {"toy5_2", &soundeffect::toy5_2},     {"toy5_3", &soundeffect::toy5_3},
        {"toy5_4", &soundeffect::toy5_4},     {"toy5_5", &soundeffect::toy5_5},
        {"toy5_6", &soundeffect::toy5_6},     {"coin", &soundeffect::coin},
        {"pay", &soundeffect::pay},           {"shake", &soundeffect::shake},
        {"packopen", &soundeffect::packopen}, {"slide1", &soundeffect::slide1},
        {"slide2", &soundeffect::slide2},     {"slide3", &soundeffect::slide3},
        {"cardflip", &soundeffect::cardflip}, {"packgone", &soundeffect::packgone},
        {"packin", &soundeffect::packin},     {"ok", &soundeffect::ok},
        {"click", &soundeffect::click},       {"item", &soundeffect::item},
        {"newitem", &soundeffect::newitem},   {"nocoin", &soundeffect::nocoin},
        {"view", &soundeffect::view},         {"set", &soundeffect::set},
        {"set2", &soundeffect::set2},         {"result", &soundeffect::result},
        {"shot", &soundeffect::shot},         {"dial1", &soundeffect::dial1},
        {"dial2", &soundeffect::dial2},       {"dial3", &soundeffect::dial3},
        {"dial4", &soundeffect::dial4},       {"dial5", &soundeffect::dial5},
    };
    return fields;
}

// The loop runs on after a match, so the names in kNamedEffects must stay distinct, or one call
// would play two clips.
void soundeffect::playse(const std::string& type) {
    for (const NamedEffect& effect : kNamedEffects) {
        if (type != effect.name) continue;
        if (effect.clip == &soundeffect::coin) {
            freshCoinPitch();
            playOn(CoinSE, &soundeffect::coin);
        } else {
            playOn(SE, effect.clip);
        }
    }
}

void soundeffect::Toy1() {
    playFamily(kToy1, SE);
}
void soundeffect::Toy2() {
    playFamily(kToy2, SE);
}
void soundeffect::Toy3() {
    playFamily(kToy3, SE);
}
void soundeffect::Toy4() {
    playFamily(kToy4, SE);
}
void soundeffect::Toy5() {
    playFamily(kToy5, SE);
}

void soundeffect::dial() {
    // The pitch is drawn before the clip.
    freshCoinPitch();
    // Both draws take from the scene's one random source, so swapping them would change which
    // numbers the pitch and the clip get.
    playFamily(kDial, CoinSE);
}

void soundeffect::playFamily(std::span<const Field> family, pt::AudioChannel* channel) {
    pt::Scene* s = scene();
    // Without a scene there is no random source, and an empty family would ask for a range from 1
    // to 0.
    if (!s || family.empty()) return;
    // The draw counts from 1 and the array from 0: a 1 in kToy5 plays toy5_1, a 6 plays toy5_6.
    // Nothing remembers the last draw, so the same clip can come twice running.
    int k = s->random().range(1, int(family.size()));
    playOn(channel, family[size_t(k - 1)]);
}

// A field left empty plays the resource of its name, asked for as it plays: the
// resources keep it while it was heard lately rather than for the whole run, and
// nothing is decoded for the effects before the first frame.
void soundeffect::playOn(pt::AudioChannel* channel, Member field) {
    if (!channel) return;
    // A local copy: the field stays empty after a resource is found, so the next play asks the
    // resources again.
    ClipRef clip = this->*field;
    pt::Scene* s = scene();
    // A clip set on the field fails the first test on every row, so no resource is requested for
    // it. Without a scene, only such a clip can play.
    for (const ClipField& f : clipFields())
        if (!clip && s && f.field == field) clip = s->resources().clip(f.name);
    if (clip) channel->playOneShot(clip);
}

// The pitch belongs to the channel and stays there until the next coin or dial; with no scene or
// no CoinSE it is left as it was.
void soundeffect::freshCoinPitch() {
    pt::Scene* s = scene();
    if (s && CoinSE) CoinSE->setPitch(s->random().range(kPitchLow, kPitchHigh));
}
