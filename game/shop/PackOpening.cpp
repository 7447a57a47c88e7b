// The pack's opening in stages: it opens by itself, then one tap reveals an item
// found before and two taps a new one; closing the result puts the pack back.
#include "platform/Scene.h"
#include "shell/TitleManager.h"
#include "shop/BuyPage.h"
#include "state/DataManager.h"

namespace {
constexpr double kOpenSeconds = 2, kSaveAfterSeconds = 0.1;
constexpr double kPeekSeconds = 0.5, kRevealSeconds = 1, kPutBackSeconds = 1;

void show(pt::Object* o, bool on) {
    if (o) o->setActive(on);
}
void show(pt::Label* label, bool on) {
    if (label) label->object()->setActive(on);
}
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
    show(BackButton, false);
    show(BuyButton, false);
    show(packname, false);
    if (PackAni) PackAni->play("PackOpen");
    co_await pt::wait(kOpenSeconds);
    show(Itemnew ? TouchA : TouchC, true);
    co_await pt::wait(kSaveAfterSeconds);
    GameData& data = DataManager::Instance().gameData();
    if (!data.Tutorial2) data.Tutorial2 = true;
    DataManager::Instance().SaveGameData();
    refreshCards();
}

pt::Sequence BuyPage::PackOpen1() {
    playEffect("slide1");
    show(TouchA, false);
    if (PackAni) PackAni->play("PackItem1");
    co_await pt::wait(kPeekSeconds);
    show(TouchB, true);
}

pt::Sequence BuyPage::PackOpen2() {
    playEffect("slide2");
    show(TouchB, false);
    if (PackAni) PackAni->play("PackItem2");
    co_await pt::wait(kRevealSeconds);
    itemget(true);
}

pt::Sequence BuyPage::PackOpen3() {
    playEffect("slide2");
    show(TouchC, false);
    if (PackAni) PackAni->play("PackItem3");
    co_await pt::wait(kRevealSeconds);
    itemget(false);
}

pt::Sequence BuyPage::PackClose() {
    if (PackAni) PackAni->play("PackGrab");
    co_await pt::wait(kPutBackSeconds);
    show(BackButton, true);
    show(BuyButton, true);
    show(packname, true);
    coincheck();
}
