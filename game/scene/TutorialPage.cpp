#include "scene/TutorialPage.h"

#include <string>

#include "guide/Tutorial.h"
#include "platform/Animator.h"
#include "scene/TablePageParts.h"
#include "scene/Tweens.h"
#include "shell/TitleManager.h"

using namespace table_layout;
using namespace scene_anim;

namespace {

const pt::Vec2 kScreen{1080, 1920};
// Over the settings page and every page; under the touch block.
constexpr int kPanelOrder = 800;
constexpr float kBob = 22;
// Light enough that what an arrow points at still shows through.
const pt::Rgba kDimTint{1, 1, 1, 0.55f};

struct Choice {
    const char* type;
    const char* name;
};
// Each language's own name, the same in every language.
constexpr Choice kLanguages[] = {{"Kor", "한국어"}, {"Eng", "English"}, {"Jpn", "日本語"}};

// A hint arrow bobbing towards what it points at ("Up", "Down" or "Left").
pt::Object* hintArrow(pt::Scene& scene, pt::Object* panel, const std::string& name, pt::Vec2 at,
                      const std::string& towards) {
    pt::Object* arrow = placed(panel, name, at, {130, 130}, false);
    picture(scene, arrow, "HintArrow" + towards);
    const pt::Vec2 step = towards == "Up"     ? pt::Vec2{0, kBob}
                          : towards == "Down" ? pt::Vec2{0, -kBob}
                                              : pt::Vec2{-kBob, 0};
    const pt::Rgba from = xy(at.x, at.y), to = xy(at.x + step.x, at.y + step.y);
    pt::AnimState bob;
    bob.name = "bob";
    bob.length = 0.9f;
    bob.loop = true;
    bob.tweens = {tween("", pt::Property::Position, 0, 0.45f, from, to),
                  tween("", pt::Property::Position, 0.45f, 0.45f, to, from)};
    auto* animator = arrow->add<pt::Animator>();
    animator->states = states({bob});
    animator->defaultState = "bob";
    return arrow;
}

void buildLanguagePage(pt::Scene& scene, pt::Object* panel, Tutorial& tutorial, pt::Object* sound) {
    pt::Object* page = placed(panel, "Page1", {0, 340}, {820, 640}, false);
    picture(scene, page, "Panel");
    for (size_t i = 0; i < std::size(kLanguages); ++i) {
        const std::string type = kLanguages[i].type;
        pt::Button* choice = pillButton(scene, page, type, {0, 200 - 140 * float(i)}, {540, 120},
                                        kLanguages[i].name, 46);
        choice->bind("Tutorial.LangSet(\"" + type + "\")",
                     [t = &tutorial, type](pt::Object&) { t->LangSet(type); });
        bindEffect(choice, sound, "click");
    }
    pt::Button* done = iconButton(scene, page, "Done", {0, -215}, 140, "IconCheck");
    done->bind("Tutorial.LangSet(\"Done\")", [t = &tutorial](pt::Object&) { t->LangSet("Done"); });
    bindEffect(done, sound, "ok");
    tutorial.Page1 = page;
}

// The guide's speech box low on the screen, the guide leaning over its top edge.
void buildSpeech(pt::Scene& scene, pt::Object* panel, Tutorial& tutorial, pt::Object* sound) {
    pt::Object* box = placed(panel, "Speech", {0, -380}, {980, 520});
    picture(scene, box, "Panel");
    tutorial.Face = placed(box, "Face", {-330, 300}, {260, 260})->add<pt::Image>();
    tutorial.Face->preserveAspect = true;
    tutorial.text = caption(placed(box, "text", {20, -10}, {860, 360}), "", 44);
    tutorial.text->bold = true;
    pt::Object* next = placed(box, "next", {390, -185}, {120, 120}, false);
    picture(scene, next, "ArrowRight");
    auto* button = next->add<pt::Button>();
    button->bind("Tutorial.NextButton()", [t = &tutorial](pt::Object&) { t->NextButton(); });
    bindEffect(button, sound, "click");
    tutorial.next = next;
}

}  // namespace

void buildTutorialPanel(pt::Scene& scene, pt::Object* ui, pt::Object* settingPage) {
    pt::Object* sound = scene.find("Main/SE");
    pt::Object* panel = placed(ui, "Tutorial", {0, 0}, kScreen, false);
    panel->add<pt::Canvas>()->order = kPanelOrder;
    auto* tutorial = panel->add<Tutorial>();
    tutorial->Main = ui;
    tutorial->Setting = settingPage;
    tutorial->SE = sound;
    tutorial->face1 = scene.resources().sprite("face1");
    tutorial->face2 = scene.resources().sprite("face2");

    // The panel takes every touch: the player goes on with its own controls.
    auto* dim = picture(scene, placed(panel, "Dim", {0, 0}, kScreen), "Dim");
    dim->takesTaps = true;
    dim->color = kDimTint;

    // Under the coin counter (over the advert button), the shop and box buttons;
    // over the edit button.
    // Up at the charger's countdown, right of the advert button: over the coin pill's
    // place it covered the start of "Watch for coins".
    tutorial->CoinArrow = hintArrow(scene, panel, "CoinArrow", {-100, 718}, "Up");
    tutorial->ShopArrow = hintArrow(scene, panel, "ShopArrow", {250, 650}, "Up");
    tutorial->BoxArrow = hintArrow(scene, panel, "BoxArrow", {430, 650}, "Up");
    tutorial->EditArrow = hintArrow(scene, panel, "EditArrow", {-370, -740}, "Down");

    buildLanguagePage(scene, panel, *tutorial, sound);
    buildSpeech(scene, panel, *tutorial, sound);
    ui->get<TitleManager>()->Tutorial = panel;
}
