#include "scene/IncomePage.h"

#include "platform/Animator.h"
#include "scene/ClearOfEditMode.h"
#include "scene/MixerLayout.h"
#include "scene/TablePageParts.h"
#include "scene/Tweens.h"
#include "shell/GAdMob.h"
#include "shell/TimeChecker.h"

using namespace table_layout;
using namespace scene_anim;

namespace {

// Beside the coin counter and under it: the top left corner that no stage's
// figurine place reaches (the places come as high as y 647 there, and to
// x -157 beside the counter).
const pt::Vec2 kChargerAt{-130, 858};
const pt::Vec2 kAdvertAt{-345, 732};
const pt::Rgba kTimeInk{0.3f, 0.45f, 0.4f, 1};
const pt::Rgba kPlusInk{0.98f, 0.62f, 0.3f, 0};

// The booked amount pops out beside the countdown, drifts up and fades. It
// stays long enough to be seen when what a start books lifts with the title.
States plusStates(pt::Vec2 at) {
    pt::AnimState plus;
    plus.name = "CoinPlus";
    plus.length = 4.4f;
    plus.tweens = {
        tween("", pt::Property::Scale, 0, 0.25f, xy(0.4f, 0.4f), xy(1, 1), pt::Ease::Out),
        tween("", pt::Property::Position, 0, 4.4f, xy(at.x, at.y), xy(at.x, at.y + 30),
              pt::Ease::Out),
        tween("", pt::Property::Alpha, 0, 0.15f, one(0), one(1), pt::Ease::Out),
        tween("", pt::Property::Alpha, 3.8f, 0.6f, one(1), one(0), pt::Ease::In),
    };
    return states({plus});
}

pt::Object* buildCharger(pt::Scene& scene, pt::Object* ui) {
    pt::Object* panel = placed(ui, "Charger", kChargerAt, {250, 100});
    picture(scene, panel, "ChargerPanel");
    auto* charger = panel->add<TimeChecker>();
    charger->Main = ui;
    // Nothing is bound to it: it only tells the charger to run while it cannot be used.
    charger->ClickButton = panel->add<pt::Button>();

    pt::Object* time = placed(panel, "Time", {34, 4}, {150, 80});
    charger->Time = caption(time, "", 34, kTimeInk);
    charger->Time->bold = true;
    charger->Time->wrap = false;

    // Under the countdown, as the Setting button stands beside it.
    const pt::Vec2 plusAt{40, -80};
    pt::Object* plus = placed(panel, "PlusT", plusAt, {160, 80});
    charger->PlusT = caption(plus, "", 50, kPlusInk);
    charger->PlusT->bold = true;
    charger->PlusT->wrap = false;
    charger->PlusT->shrinkToFit = true;
    plus->add<pt::Animator>()->states = plusStates(plusAt);
    return panel;
}

pt::Object* buildAdvertButton(pt::Scene& scene, pt::Object* ui) {
    pt::Object* button = placed(ui, "ADButton", kAdvertAt, {330, 110});
    button->add<pt::Image>();
    auto* ads = button->add<GAdMob>();
    ads->TitleUI = ui;
    ads->ADButton = button;
    ads->Mixer = scene.audio().mixer(kMainMixer);
    pt::Resources& r = scene.resources();
    ads->ADable_Kor = r.sprite("ADable_Kor");
    ads->ADable_Eng = r.sprite("ADable_Eng");
    ads->ADable_Jpn = r.sprite("ADable_Jpn");
    ads->NOAD_Kor = r.sprite("NOAD_Kor");
    ads->NOAD_Eng = r.sprite("NOAD_Eng");
    ads->NOAD_Jpn = r.sprite("NOAD_Jpn");
    button->add<pt::Button>()->bind("GAdMob.ShowRewardedAd()",
                                    [ads](pt::Object&) { ads->ShowRewardedAd(); });
    return button;
}

}  // namespace

void buildIncome(pt::Scene& scene, pt::Object* ui) {
    auto* clear = ui->add<ClearOfEditMode>();
    clear->edit = scene.find("Main/Edit");
    clear->widgets = {buildCharger(scene, ui), buildAdvertButton(scene, ui)};
}
