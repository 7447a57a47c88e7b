/*
 * Starts the game's first scene: the three stock lists are repaired one after another, each check
 * calling the next, and the last one starts the title. From there the title's fade, the volume
 * ramp and the switching on of the pages run side by side as timed sequences.
 */
#include "state/LoadManager.h"

#include <algorithm>

#include "platform/Animator.h"
#include "platform/NullSafe.h"
#include "platform/Scene.h"
#include "state/Catalogue.h"
#include "state/DataManager.h"
#include "state/ItemCode.h"
#include "state/StockRepair.h"
#include "table/AudioController.h"

namespace {
constexpr double kRampStepSeconds = 0.05;
constexpr float kRampStartDb = -30;
constexpr int kRampMaxSteps = 100;
constexpr double kPagesAfterSeconds = 0.05;
constexpr double kTitleSeconds = 3;
}  // namespace

void LoadManager::onCreate() {
    if (pt::Scene* s = scene()) s->app().setTargetFrameRate(60);
    CrashCheckB();
}

// Entry of the repair chain; calling it again also starts the title again, because CrashCheckD
// ends in StartClick.
void LoadManager::CrashCheckB() {
    GameData& data = DataManager::Instance().gameData();
    repairStockList(data.BItemList, data.Blist, kStage, kPackCount);
    CrashCheckC();
}

void LoadManager::CrashCheckC() {
    GameData& data = DataManager::Instance().gameData();
    repairStockList(data.CItemList, data.Clist, kMusic, kPackCount);
    CrashCheckD();
}

void LoadManager::CrashCheckD() {
    GameData& data = DataManager::Instance().gameData();
    // Figurines number 12 * 6 = 72, while stages and music have one per pack.
    repairStockList(data.DItemList, data.Dlist, kFigurine, kPackCount * kFigurinesPerPack);
    StartClick();
}

void LoadManager::StartClick() {
    StartCor();
    waits();
}

// Starts the title sequences without repeating the repairs.
void LoadManager::Ready() {
    StartClick();
}

void LoadManager::MakeScene() {
    pt::setActive(Main, true);
    pt::setActive(Shop, true);
    pt::setActive(Collection, true);
    pt::setActive(UI, true);
}

pt::Sequence LoadManager::StartCor() {
    // Not awaited, so the ramp does not delay the fade or the title's three seconds.
    volUp();
    if (auto* fade = TitleBG ? TitleBG->get<pt::Animator>() : nullptr) fade->play("fadein");
    co_await pt::wait(kTitleSeconds);
    pt::setActive(TitleCan, false);
}

pt::Sequence LoadManager::waits() {
    // Far shorter than the title's wait, so the pages are already active when TitleCan goes.
    co_await pt::wait(kPagesAfterSeconds);
    MakeScene();
}

// From -30 dB up to the stored level in 1 dB steps; a level below the start
// (silence, for a muted master) is set at once, and after 100 steps the ramp
// jumps to the stored level.
pt::Sequence LoadManager::volUp() {
    // Read once: a level stored during the ramp is not picked up. For 0 dB the loop sets -30 to 0
    // with 30 waits, about 1.5 seconds.
    const float target = AudioController::masterLevel(DataManager::Instance().gameData().Mastervol);
    float level = std::min(kRampStartDb, target);
    int step = 0;
    for (;;) {
        setMaster(level);
        level += 1;
        if (level > target) break;
        co_await pt::wait(kRampStepSeconds);
        if (++step >= kRampMaxSteps) break;
    }
    // Lands exactly on a fractional level: for -10.5 the last whole step is -11.
    setMaster(target);
}

void LoadManager::setMaster(float dB) {
    if (Mixer) Mixer->setFloat("MasterVol", dB);
}
