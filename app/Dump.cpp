/*
 * Gathers the state of a running scene into one ordered JSON object. dumpState does the
 * collecting: it reads the scene, the data manager's record and preferences and the log, and walks
 * the object tree once, handing objects to describe and audio channels to channel. The ordered
 * type keeps keys as inserted, so the order of the assignments is the order in the output.
 */
#include "app/Dump.h"

#include <charconv>
#include <cmath>
#include <string>

#include "game/scene/MixerLayout.h"
#include "game/state/DataManager.h"
#include "game/state/SaveFile.h"
#include "platform/Animator.h"
#include "platform/Keys.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Ui.h"
#include "platform/audio/AudioChannel.h"

namespace plumtik {

namespace {

using Json = nlohmann::ordered_json;

// A float written as its shortest decimal form (0.1, not 0.10000000149).
double tidy(float v) {
    // The shortest text that reads back as the same float is parsed again as a double, so 0.1f
    // becomes "0.1" and then 0.1. 32 characters are ample for a float; should the conversion fail,
    // the plain widened value is used.
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, v);
    return ec == std::errc() ? std::stod(std::string(text, end)) : double(v);
}

// Generic so that it serves both the button's and the slider's list of calls; only a text member
// is needed.
Json callTexts(const auto& calls) {
    Json out = Json::array();
    for (const auto& call : calls) out.push_back(call.text);
    return out;
}

Json describe(pt::Object& o) {
    Json j;
    j["path"] = o.path();
    j["active"] = o.activeInHierarchy();
    j["tag"] = o.tag;
    Json types = Json::array();
    for (auto& c : o.components()) types.push_back(c->typeName());
    j["components"] = types;
    if (auto* label = o.get<pt::Label>()) {
        j["label"] = label->text;
        j["lineGap"] = tidy(label->lineGap);
    }
    // An image without a sprite is written as null, while an object without an image has no
    // "sprite" key at all.
    if (auto* image = o.get<pt::Image>())
        j["sprite"] = image->sprite ? Json(image->sprite->name) : Json();
    // A button goes before a slider for "interactable" and "calls", so an object with both reports
    // the button's.
    auto* button = o.get<pt::Button>();
    auto* slider = o.get<pt::Slider>();
    if (button)
        j["interactable"] = button->interactable;
    else if (slider)
        j["interactable"] = slider->interactable;
    if (slider) j["slider"] = tidy(slider->value());
    if (auto* animator = o.get<pt::Animator>()) j["anim"] = animator->lastPlayed();
    j["rotationY"] = tidy(o.rotationY);
    j["position"] = {tidy(o.position.x), tidy(o.position.y)};
    if (auto* canvas = o.get<pt::Canvas>()) j["order"] = canvas->order;
    if (button)
        j["calls"] = callTexts(button->onClick);
    else if (slider)
        j["calls"] = callTexts(slider->onValueChanged);
    return j;
}

Json channel(pt::Object& o, const pt::AudioChannel& c) {
    Json j;
    j["path"] = o.path();
    j["clip"] = c.clip() ? Json(c.clip()->name) : Json();
    j["playing"] = c.isPlaying();
    j["loop"] = c.loop();
    j["mute"] = c.mute();
    j["pitch"] = tidy(c.pitch());
    return j;
}

}  // namespace

Json dumpState(pt::Scene& scene) {
    Json out;
    // Sixty steps of 1/60 do not add up to exactly 1 in binary: microseconds are plenty.
    out["time"] = std::round(scene.time() * 1e6) / 1e6;
    out["record"] = toJson(DataManager::Instance().gameData());
    Json prefs = Json::object();
    for (auto& [key, value] : DataManager::prefs().all()) prefs[key] = value;
    out["prefs"] = prefs;
    out["log"] = pt::logLines();
    // One walk fills both lists, so the channels come out in the order of their objects.
    Json objects = Json::array(), channels = Json::array();
    // The root is the scene itself, not an object of the game's.
    for (auto& top : scene.root().children())
        top->visit([&](pt::Object& o) {
            objects.push_back(describe(o));
            for (auto& c : o.components())
                if (auto* ch = c->as<pt::AudioChannel>()) channels.push_back(channel(o, *ch));
        });
    out["objects"] = objects;
    pt::Object* focus = pt::focusedControl(scene.root());
    out["focus"] = focus ? Json(focus->path()) : Json();
    Json mixer = Json::object();
    for (std::string_view name : {kMainMixer, kFigurineMixer})
        if (pt::AudioMixer* m = scene.audio().mixer(name))
            for (auto& [parameter, dB] : m->parameters()) mixer[parameter] = tidy(dB);
    out["mixer"] = mixer;
    out["channels"] = channels;
    return out;
}

}  // namespace plumtik
