#include "table/ItemScript.h"

#include "platform/Scene.h"
#include "state/DataManager.h"
#include "state/ItemCode.h"
#include "table/MainManager.h"

namespace {
constexpr float kSpeedLow = 0.7f, kSpeedHigh = 1.3f;
constexpr double kMiddleRestSeconds = 4;

bool listedAs(const std::array<bool, 73>& list, int number) {
    // Numbers past the catalogue's 72 figurines have no entry: neither kind.
    return number >= 0 && number < int(list.size()) && list[size_t(number)];
}
}  // namespace

void ItemScript::profileSetStart() {
    profileSet(slot);
}

void ItemScript::profileSet(int slotnum) {
    if (slotnum < 1 || slotnum > 6) return;
    const std::string& code = DataManager::Instance().gameData().Slot[size_t(slotnum)];
    // A malformed code cannot be loaded: the place keeps what it showed.
    std::optional<int> number = itemNumber(code);
    if (!number) return;
    Itemname = code;
    Itemnumber = *number;
    if (Audio) Audio->setMute(empty());
    spriteSet();
    shortcheck();
}

void ItemScript::spriteSet() {
    pt::Scene* s = scene();
    if (!s) return;
    if (empty()) {
        if (Anim) Anim->enabled = false;
        spriteA = spriteB = s->resources().sprite("D00");
    } else {
        if (Anim) {
            Anim->enabled = true;
            Anim->speed = s->random().range(kSpeedLow, kSpeedHigh);
        }
        spriteA = s->resources().sprite(Itemname);
        spriteB = s->resources().sprite(Itemname + "a");
    }
    if (thisImg) thisImg->sprite = spriteA;
}

void ItemScript::shortcheck() {
    if (!empty()) {
        PlayShort = listedAs(Shortlist, Itemnumber);
        PlayMiddle = listedAs(Middlelist, Itemnumber);
    }
    clipSet();
}

void ItemScript::clipSet() {
    pt::Scene* s = scene();
    if (!s || !Audio) return;
    if (empty()) {
        clip1 = clip2 = nullptr;
        Audio->stop();
        return;
    }
    clip1 = s->resources().clip(Itemname + "cp1");
    if (PlayShort) {
        // Clearing the channel's clip silences the loop of the figurine before.
        Audio->setClip(nullptr);
        clip2 = s->resources().clip(Itemname + "cp2");
        Audio->setLoop(false);
        return;
    }
    clip2 = nullptr;
    Audio->setLoop(false);
    Audio->setClip(clip1);
    if (PlayMiddle) return;
    Audio->setLoop(true);
    Audio->play();
}

void ItemScript::Pop() {
    popChance(false);
}

void ItemScript::Tap() {
    auto* table = Main ? Main->get<MainManager>() : nullptr;
    if (table && table->EditModeOn) return;
    popChance(true);
}

// A sure chance is a touch: the figurine answers at once, and a middle one
// still rests after its sound (a touch during the rest only hops).
void ItemScript::popChance(bool sure) {
    pt::Scene* s = scene();
    if (!s || empty() || Itemname.empty()) return;
    if (thisImg && thisImg->sprite != spriteA) thisImg->sprite = spriteA;
    pt::Random& random = s->random();
    if (PlayShort && !PlayMiddle) {
        int a = random.range(1, 59);
        int b = random.range(1, 10);
        if (!sure && a != 1 && a != 4 && a != 9) return;
        playSound(b > 5 ? clip2 : clip1);
        showPop();
    } else if (PlayMiddle) {
        if (waitagain) {
            if (sure) showPop();
            return;
        }
        waitagain = true;
        wait2s();
        int a = random.range(1, 99);
        int b = random.range(1, 10);
        if (!sure && a > 29) return;
        playSound(PlayShort && b > 5 ? clip2 : clip1);
        showPop();
    } else {
        if (!sure && random.range(1, 99) > 5) return;
        showPop();  // the loop keeps playing; a pop is only seen
    }
}

pt::Sequence ItemScript::wait2s() {
    co_await pt::wait(kMiddleRestSeconds);
    waitagain = false;
}

void ItemScript::showPop() {
    if (thisImg) thisImg->sprite = spriteB;
    if (Anim) Anim->play("pop");
}

void ItemScript::playSound(const std::shared_ptr<const pt::Clip>& clip) {
    if (Audio && clip && !Audio->mute()) Audio->playOneShot(clip);
}
