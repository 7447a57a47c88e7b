/*
 * Builds the title as one canvas holding a background picture, with the logo and the name as
 * children of that background. All three start at alpha 0, and the background's animator carries a
 * single state, "fadein", that raises them to 1 together over one second. No default state is set
 * on that animator, so the fade is left to whoever plays "fadein" on the returned background.
 */
#include "scene/TitleScreen.h"

#include <memory>

#include "platform/Animator.h"
#include "platform/Ui.h"

namespace {
constexpr int kTitleOrder = 1000;
constexpr float kFadeSeconds = 1.0f;
const pt::Vec2 kScreen{1080, 1920};

pt::Tween fadeIn(std::string target) {
    pt::Tween t;
    t.target = std::move(target);
    t.property = pt::Property::Alpha;
    t.duration = kFadeSeconds;
    // An alpha tween takes one value, carried in the first channel, so the other channels stay as
    // they are.
    t.from.r = 0;
    t.to.r = 1;
    t.ease = pt::Ease::Out;
    return t;
}
}  // namespace

TitleScreen buildTitleScreen(pt::Scene& scene) {
    pt::Object* canvas = scene.root().addChild("TitleCan");
    canvas->size = kScreen;
    canvas->add<pt::Canvas>()->order = kTitleOrder;

    pt::Object* background = canvas->addChild("TitleBG");
    background->size = kScreen;
    auto* picture = background->add<pt::Image>();
    picture->sprite = scene.resources().sprite("TitleBG");
    picture->color.a = 0;       // the fade starts from nothing
    picture->takesTaps = true;  // the pages behind wait until the title is gone

    pt::Object* logo = background->addChild("Logo");
    logo->position = {0, 220};
    logo->size = {720, 720};
    auto* logoPicture = logo->add<pt::Image>();
    logoPicture->sprite = scene.resources().sprite("Logo");
    logoPicture->preserveAspect = true;
    logoPicture->color.a = 0;

    pt::Object* name = background->addChild("Name");
    name->position = {0, -300};
    name->size = {1000, 160};
    auto* label = name->add<pt::Label>();
    label->text = "Plumtik Table";
    label->fontSize = 104;
    label->bold = true;
    label->color = {0.42f, 0.3f, 0.32f, 0};

    // The logo and the name fade in with the background.
    pt::AnimState state;
    state.name = "fadein";
    state.length = kFadeSeconds;
    // Logo and Name are the names given to the children above; renaming a child there means
    // renaming its tween here.
    state.tweens = {fadeIn(""), fadeIn("Logo"), fadeIn("Name")};
    background->add<pt::Animator>()->states =
        std::make_shared<const std::vector<pt::AnimState>>(std::vector{state});

    return {canvas, background};
}
