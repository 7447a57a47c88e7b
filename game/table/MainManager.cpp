/*
 * Turns the stage, music and figurine codes in the saved record into pictures, clips and
 * animations on the table. SetSlot passes a type on to one of three setters, and each setter reads
 * the record afresh, so a caller must change the record first and call SetSlot afterwards. Turns
 * are applied separately by turnsetting. Pictures, channels and places that are null are passed
 * over.
 */
#include "table/MainManager.h"

#include <array>

#include "media/soundeffect.h"
#include "platform/Animator.h"
#include "platform/NullSafe.h"
#include "platform/Scene.h"
#include "state/DataManager.h"
#include "table/ItemScript.h"
#include "table/StageLayouts.h"

namespace {
using Field = pt::Object* MainManager::*;
// This list and the two after it must stay in place order, because nth reads entry n - 1 for place
// n: place 1 is entry 0 and place 6 is entry 5.
constexpr std::array<Field, 6> kFigurines = {&MainManager::SlotD1, &MainManager::SlotD2,
                                             &MainManager::SlotD3, &MainManager::SlotD4,
                                             &MainManager::SlotD5, &MainManager::SlotD6};
constexpr std::array<Field, 6> kPlaces = {&MainManager::Slot1pos, &MainManager::Slot2pos,
                                          &MainManager::Slot3pos, &MainManager::Slot4pos,
                                          &MainManager::Slot5pos, &MainManager::Slot6pos};
constexpr std::array<Field, 6> kMarkers = {&MainManager::Slot1edit, &MainManager::Slot2edit,
                                           &MainManager::Slot3edit, &MainManager::Slot4edit,
                                           &MainManager::Slot5edit, &MainManager::Slot6edit};
constexpr size_t kStageSlot = 7, kMusicSlot = 8;

pt::Object* nth(const MainManager& m, const std::array<Field, 6>& fields, int n) {
    // The range is tested before the cast, since n = 0 would otherwise wrap round to a huge index.
    return n >= 1 && n <= 6 ? m.*fields[size_t(n - 1)] : nullptr;
}
}  // namespace

pt::Object* MainManager::figurine(int n) const {
    return nth(*this, kFigurines, n);
}
pt::Object* MainManager::place(int n) const {
    return nth(*this, kPlaces, n);
}
pt::Object* MainManager::marker(int n) const {
    return nth(*this, kMarkers, n);
}

// Figurines are not loaded from here: each ItemScript loads its own place in its own onCreate.
void MainManager::onCreate() {
    refresh();
    pt::setActive(EditMode, false);
    EditModeOn = false;
    turnsetting();
}

void MainManager::SetSlot(const std::string& Type) {
    if (Type == "all") {
        SetSlot("B");
        SetSlot("C");
    }
    if (Type == "B") setStage();
    if (Type == "C") setMusic();
    for (int n = 1; n <= 6; ++n)
        if (Type == "D" + std::to_string(n)) setFigurine(n);
}

void MainManager::refresh() {
    SetSlot("all");
}

void MainManager::setStage() {
    const std::string code = DataManager::Instance().gameData().Slot[kStageSlot];
    playEffect("set");
    pt::Scene* s = scene();
    if (BGM && s) BGM->sprite = s->resources().sprite(code);
    if (BAudio) {
        if (code == "B00") {
            BAudio->stop();
        } else {
            // The clip's name is the code plus "cp", so B03 shows sprite B03 and plays B03cp. The
            // clip has to be set before play starts it.
            if (s) BAudio->setClip(s->resources().clip(code + "cp"));
            BAudio->play();
        }
    }
    // Any other code keeps the places where they are. Each figurine is heard
    // from its place, and glides there when the stage moves it.
    if (auto layout = stageLayout(code))
        for (int n = 1; n <= 6; ++n) {
            const pt::Vec2 at = (*layout)[size_t(n - 1)];
            if (pt::Object* p = place(n)) p->position = at;
            if (pt::Object* m = marker(n)) m->position = at;
            auto* item = figurine(n) ? figurine(n)->get<ItemScript>() : nullptr;
            if (item && item->Audio) item->Audio->setPan(placePan(at.x));
        }
}

void MainManager::setMusic() {
    const std::string code = DataManager::Instance().gameData().Slot[kMusicSlot];
    playEffect("set2");
    pt::Scene* s = scene();
    if (MM && s) MM->sprite = s->resources().sprite(code + "p");
    auto give = [&](pt::AudioChannel* channel, const std::string& clip) {
        if (!channel) return;
        if (s) channel->setClip(s->resources().clip(clip));
        channel->play();
    };
    // C99 is the empty music position, so both channels stop. An ordinary code fills both with
    // different clips: C05 gives C05cp to CAudio and C05cp2 to CAudio2.
    if (code == "C99") {
        if (CAudio) CAudio->stop();
        if (CAudio2) CAudio2->stop();
        playOn(SlotM, "MusicSet2");
    } else if (code == "C00") {
        // The welcome music is one clip on both channels, with the player at rest.
        give(CAudio, "C00cp");
        give(CAudio2, "C00cp");
    } else {
        playOn(SlotM, "MusicSet");
        give(CAudio, code + "cp");
        give(CAudio2, code + "cp2");
    }
}

// The effect and the place's animation run first and do not depend on the load: with a malformed
// code, profileSet returns early and the old figurine stays after both have played.
void MainManager::setFigurine(int n) {
    playEffect("set");
    playOn(place(n), "SlotChange");
    // Reloads even when the code is unchanged.
    if (pt::Object* f = figurine(n))
        if (auto* item = f->get<ItemScript>()) item->profileSet(n);
}

// SetSlot does not come through here, so a change to Slotturn shows only once this is called. Half
// a turn about the vertical axis gives the mirrored view.
void MainManager::turnsetting() {
    const GameData& data = DataManager::Instance().gameData();
    for (int n = 1; n <= 6; ++n)
        if (pt::Object* p = place(n)) p->rotationY = data.Slotturn[size_t(n)] ? 180.0f : 0.0f;
}

// Closing through this toggle saves the record, while CloseEdit only hides the edit mode.
// EditModeOn must change together with the object, because ItemScript::Tap reads it to ignore
// touches during editing.
void MainManager::Edit() {
    if (EditModeOn) {
        pt::setActive(EditMode, false);
        EditModeOn = false;
        DataManager::Instance().SaveGameData();
    } else {
        pt::setActive(EditMode, true);
        EditModeOn = true;
    }
}

void MainManager::CloseEdit() {
    pt::setActive(EditMode, false);
    EditModeOn = false;
}

void MainManager::playEffect(const std::string& name) {
    if (auto* player = SE ? SE->get<soundeffect>() : nullptr) player->playse(name);
}

void MainManager::playOn(pt::Object* target, const std::string& state) {
    if (auto* animator = target ? target->get<pt::Animator>() : nullptr) animator->play(state);
}
