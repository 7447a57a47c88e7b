// The pack's opening in stages: it opens by itself, then one tap reveals an item
// found before and two taps a new one; closing the result puts the pack back.
#include "platform/NullSafe.h"
#include "platform/Scene.h"
#include "shell/TitleManager.h"
#include "shop/BuyPage.h"
#include "state/DataManager.h"

namespace {
constexpr double kOpenSeconds = 2, kSaveAfterSeconds = 0.1;
constexpr double kPeekSeconds = 0.5, kRevealSeconds = 1, kPutBackSeconds = 1;

}  // namespace

pt::Sequence BuyPage::PackOpen(bool Itemnew) {
    recordItem(Itemnew);
    // The one save of the purchase: the spent coin never reaches the file without its item.
    DataManager::Instance().SaveGameData();
    if (pt::Scene* s = scene()) {
        auto picture = s->resources().sprite(GotItem + "v");
        if (PackItem) PackItem->sprite = picture;
        if (PackItemView) PackItemView->sprite = picture;
    }
    if (TitleManager* title = shell()) title->refresh("Coin");
    setActive(BackButton, false);
    setActive(BuyButton, false);
    setActive(packname, false);
    if (PackAni) PackAni->play("PackOpen");
    co_await pt::wait(kOpenSeconds);
    setActive(Itemnew ? TouchA : TouchC, true);
    co_await pt::wait(kSaveAfterSeconds);
    GameData& data = DataManager::Instance().gameData();
    if (!data.Tutorial2) data.Tutorial2 = true;
    DataManager::Instance().SaveGameData();
    refreshCards();
}

pt::Sequence BuyPage::PackOpen1() {
    playEffect("slide1");
    setActive(TouchA, false);
    if (PackAni) PackAni->play("PackItem1");
    co_await pt::wait(kPeekSeconds);
    setActive(TouchB, true);
}

pt::Sequence BuyPage::PackOpen2() {
    playEffect("slide2");
    setActive(TouchB, false);
    if (PackAni) PackAni->play("PackItem2");
    co_await pt::wait(kRevealSeconds);
    itemget(true);
}

pt::Sequence BuyPage::PackOpen3() {
    playEffect("slide2");
    setActive(TouchC, false);
    if (PackAni) PackAni->play("PackItem3");
    co_await pt::wait(kRevealSeconds);
    itemget(false);
}

pt::Sequence BuyPage::PackClose() {
    if (PackAni) PackAni->play("PackGrab");
    co_await pt::wait(kPutBackSeconds);
    setActive(BackButton, true);
    setActive(BuyButton, true);
    setActive(packname, true);
    coincheck();
}
