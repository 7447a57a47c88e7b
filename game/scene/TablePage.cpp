#include "scene/TablePage.h"

#include <memory>
#include <string>
#include <vector>

#include "media/SEsender.h"
#include "media/soundeffect.h"
#include "platform/Animator.h"
#include "platform/audio/AudioChannel.h"
#include "scene/MixerLayout.h"
#include "scene/TablePageParts.h"
#include "scene/Tweens.h"
#include "table/FigurineKinds.h"
#include "table/ItemScript.h"
#include "table/MainManager.h"

using namespace table_layout;
using namespace scene_anim;

namespace {

const pt::Vec2 kScreen{1080, 1920};
const pt::Vec2 kFigurineSize{300, 300};
// The idle loop's cycle: one pop chance each, at the figurine's own speed.
constexpr float kIdleSeconds = 2.0f;
const pt::Vec2 kMusicDisplayAt{0, -690};

// A gentle breath, then a hop with a squash when the figurine pops; the hop
// ends back in the breath.
States figurineStates() {
    pt::AnimState idle;
    idle.name = "idle";
    idle.length = kIdleSeconds;
    idle.loop = true;
    idle.tweens = {
        tween("", pt::Property::Scale, 0, kIdleSeconds / 2, xy(1, 1), xy(1.03f, 0.97f)),
        tween("", pt::Property::Scale, kIdleSeconds / 2, kIdleSeconds / 2, xy(1.03f, 0.97f),
              xy(1, 1)),
    };
    idle.events = {{kIdleSeconds, {"ItemScript.Pop()", [](pt::Object& self) {
                                       if (auto* item = self.get<ItemScript>()) item->Pop();
                                   }}}};

    pt::AnimState pop;
    pop.name = "pop";
    pop.length = 0.6f;
    pop.tweens = {
        tween("", pt::Property::Scale, 0, 0.1f, xy(1, 1), xy(1.14f, 0.88f), pt::Ease::Out),
        tween("", pt::Property::Scale, 0.1f, 0.15f, xy(1.14f, 0.88f), xy(0.94f, 1.08f)),
        tween("", pt::Property::Scale, 0.25f, 0.35f, xy(0.94f, 1.08f), xy(1, 1), pt::Ease::Out),
        tween("", pt::Property::Position, 0.1f, 0.2f, xy(0, 0), xy(0, 46), pt::Ease::Out),
        tween("", pt::Property::Position, 0.3f, 0.3f, xy(0, 46), xy(0, 0), pt::Ease::In),
    };
    pop.events = {{pop.length, {"Animator.Play(\"idle\")", [](pt::Object& self) {
                                    if (auto* animator = self.get<pt::Animator>())
                                        animator->play("idle");
                                }}}};
    return std::make_shared<const std::vector<pt::AnimState>>(std::vector{idle, pop});
}

// A place bounces in when its figurine changes.
States placeStates() {
    pt::AnimState change;
    change.name = "SlotChange";
    change.length = 0.4f;
    change.tweens = {
        tween("", pt::Property::Scale, 0, 0.25f, xy(0.8f, 0.8f), xy(1.06f, 1.06f), pt::Ease::Out),
        tween("", pt::Property::Scale, 0.25f, 0.15f, xy(1.06f, 1.06f), xy(1, 1)),
    };
    return std::make_shared<const std::vector<pt::AnimState>>(std::vector{change});
}

// While a music plays the cover breathes and a note floats up; at rest both settle.
States musicStates() {
    const float beat = 1.2f;
    pt::AnimState set;
    set.name = "MusicSet";
    set.length = beat;
    set.loop = true;
    set.tweens = {
        tween("Cover", pt::Property::Scale, 0, beat / 2, xy(1, 1), xy(1.06f, 1.06f)),
        tween("Cover", pt::Property::Scale, beat / 2, beat / 2, xy(1.06f, 1.06f), xy(1, 1)),
        tween("Note", pt::Property::Position, 0, beat, xy(230, 20), xy(262, 118), pt::Ease::Out),
        tween("Note", pt::Property::Alpha, 0, beat, one(1), one(0), pt::Ease::In),
    };
    pt::AnimState rest;
    rest.name = "MusicSet2";
    rest.length = 0.3f;
    rest.tweens = {
        tween("Cover", pt::Property::Scale, 0, 0.3f, xy(1, 1), xy(1, 1)),
        tween("Note", pt::Property::Alpha, 0, 0.3f, one(0), one(0)),
    };
    return std::make_shared<const std::vector<pt::AnimState>>(std::vector{set, rest});
}

pt::AudioChannel* channelOn(pt::Scene& scene, pt::Object* o, std::string_view group, bool loop) {
    auto* channel = o->add<pt::AudioChannel>();
    channel->setOutput(scene.audio().group(group));
    channel->setLoop(loop);
    return channel;
}

// The effect player and its two channels; its clips load as they play.
pt::Object* buildEffectPlayer(pt::Scene& scene, pt::Object* main) {
    pt::Object* sound = main->addChild("SE");
    auto* player = sound->add<soundeffect>();
    player->SE = channelOn(scene, sound->addChild("Effects"), kGroupEffects, false);
    player->CoinSE = channelOn(scene, sound->addChild("Coin"), kGroupEffects, false);
    return sound;
}

void buildPlaces(pt::Scene& scene, pt::Object* main, MainManager& table) {
    pt::Object* places = placed(main, "Table", {0, 0}, {0, 0});
    const States placeAnim = placeStates(), figurineAnim = figurineStates();
    pt::Object** placeFields[6] = {&table.Slot1pos, &table.Slot2pos, &table.Slot3pos,
                                   &table.Slot4pos, &table.Slot5pos, &table.Slot6pos};
    pt::Object** figurineFields[6] = {&table.SlotD1, &table.SlotD2, &table.SlotD3,
                                      &table.SlotD4, &table.SlotD5, &table.SlotD6};
    for (int n = 1; n <= 6; ++n) {
        const std::string number = std::to_string(n);
        // The stage's layout moves the places when the table is created.
        pt::Object* place = placed(places, "Slot" + number + "pos", {0, 0}, kFigurineSize);
        place->add<pt::Animator>()->states = placeAnim;

        pt::Object* figurine = placed(place, "SlotD" + number, {0, 0}, kFigurineSize);
        auto* item = figurine->add<ItemScript>();
        item->slot = n;
        item->Audio = channelOn(scene, figurine, kGroupFigurine[size_t(n - 1)], false);
        item->thisImg = figurine->add<pt::Image>();
        item->thisImg->preserveAspect = true;
        item->Anim = figurine->add<pt::Animator>();
        item->Anim->states = figurineAnim;
        item->Anim->defaultState = "idle";
        item->Shortlist = kShortFigurines;
        item->Middlelist = kMiddleFigurines;
        item->Main = table.object();
        figurine->add<pt::Button>()->bind("ItemScript.Tap()", [](pt::Object& self) {
            if (auto* touched = self.get<ItemScript>()) touched->Tap();
        });

        *placeFields[n - 1] = place;
        *figurineFields[n - 1] = figurine;
    }
}

pt::Slider* buildMusicDisplay(pt::Scene& scene, pt::Object* main, MainManager& table) {
    const pt::Vec2 coverSize{136, 136};
    pt::Object* display = placed(main, "SlotM", kMusicDisplayAt, {600, 200});
    picture(scene, display, "MusicPlayer");
    // The cover lies on the player's record.
    pt::Object* cover = placed(display, "Cover", {-204, 12}, coverSize);
    table.MM = picture(scene, cover, "C99p");
    pt::Object* note = placed(display, "Note", {230, 20}, {70, 70});
    picture(scene, note, "IconMusic")->color.a = 0;
    auto* animator = display->add<pt::Animator>();
    animator->states = musicStates();
    table.SlotM = display;
    table.CAudio = channelOn(scene, display->addChild("CAudio"), kGroupMusic1, true);
    table.CAudio2 = channelOn(scene, display->addChild("CAudio2"), kGroupMusic2, true);
    // The music's own level, right under its player.
    return volumeSlider(scene, main, "MainMusicS", {kMusicDisplayAt.x, kMusicDisplayAt.y - 128},
                        400, -40);
}

}  // namespace

namespace table_layout {

void bindEffect(pt::Button* button, pt::Object* soundObject, const std::string& effect) {
    pt::Object* o = button->object();
    auto* sender = o->get<SEsender>();
    if (!sender) sender = o->add<SEsender>();
    sender->SE = soundObject;
    button->bind("SEsender.send(\"" + effect + "\")", [effect](pt::Object& self) {
        if (auto* s = self.get<SEsender>()) s->send(effect);
    });
}

pt::Slider* volumeSlider(pt::Scene& scene, pt::Object* parent, std::string name, pt::Vec2 position,
                         float width, float lowestDb) {
    pt::Object* o = placed(parent, std::move(name), position, {width, 56});
    auto* slider = o->add<pt::Slider>();
    slider->minValue = lowestDb;
    slider->maxValue = 0;
    // Whole decibels keep the lowest position exactly at the off value.
    slider->wholeNumbers = true;
    slider->track = scene.resources().sprite("SliderTrack");
    slider->fill = scene.resources().sprite("SliderFill");
    slider->handle = scene.resources().sprite("SliderHandle");
    return slider;
}

}  // namespace table_layout

void buildTablePage(pt::Scene& scene, pt::Object* main) {
    main->tag = "Main";
    auto* table = main->add<MainManager>();
    table->SE = buildEffectPlayer(scene, main);

    pt::Object* stage = placed(main, "BGM", {0, 0}, kScreen);
    // The stage picture comes from the record when the table is created; decoding a
    // full-screen picture here would only slow the first frame.
    table->BGM = stage->add<pt::Image>();
    // The table stands in front of the pages sent behind it: a touch on it never reaches them.
    table->BGM->takesTaps = true;
    table->BAudio = channelOn(scene, stage, kGroupStage, true);

    buildPlaces(scene, main, *table);
    pt::Slider* mainMusic = buildMusicDisplay(scene, main, *table);

    // The edit mode's list names items by the text component on the shell's object.
    pt::Object* shell = scene.find("UI");

    buildTableEditMode(scene, main, *table, shell);
    // After the places: the stored off values mute the channels their figurines unmuted.
    buildTableVolumes(scene, main, *table, mainMusic);
    buildTableCapture(scene, main, *table);
    buildTablePresets(scene, main, *table);
}
