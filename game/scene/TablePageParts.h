#pragma once
// Small pieces the table page's builders share: placed objects, pictures,
// captions and controls bound with the text the scene shows for them.
#include <functional>
#include <string>

#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/Ui.h"

namespace table_layout {

// Cozy brown for captions on the pastel panels.
inline constexpr pt::Rgba kInk{0.42f, 0.3f, 0.32f, 1};
// Secondary lines on the pale panels (a pack's title, an item's number): softer than
// kInk, still 4.5:1 on cream.
inline constexpr pt::Rgba kSubInk{0.55f, 0.34f, 0.44f, 1};
// Deep plum for captions on the pink pills, whose middle is too dark for kInk or
// white to read well (both under 3:1).
inline constexpr pt::Rgba kPillInk{0.16f, 0.05f, 0.12f, 1};

inline pt::Object* placed(pt::Object* parent, std::string name, pt::Vec2 position, pt::Vec2 size,
                          bool active = true) {
    pt::Object* o = parent->addChild(std::move(name), active);
    o->position = position;
    o->size = size;
    return o;
}

inline pt::Image* picture(pt::Scene& scene, pt::Object* o, const std::string& sprite) {
    auto* image = o->add<pt::Image>();
    image->sprite = scene.resources().sprite(sprite);
    return image;
}

inline pt::Label* caption(pt::Object* o, std::string text, float fontSize, pt::Rgba color = kInk) {
    auto* label = o->add<pt::Label>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    return label;
}

// A round button with an icon drawn on it.
inline pt::Button* iconButton(pt::Scene& scene, pt::Object* parent, std::string name,
                              pt::Vec2 position, float diameter, const std::string& icon) {
    pt::Object* o = placed(parent, std::move(name), position, {diameter, diameter});
    picture(scene, o, "ButtonRound");
    picture(scene, placed(o, "Icon", {0, 0}, {diameter * 0.62f, diameter * 0.62f}), icon)
        ->preserveAspect = true;
    return o->add<pt::Button>();
}

// A pink pill with its caption on it, bold in the pills' ink.
inline pt::Label* pillCaption(pt::Scene& scene, pt::Object* o, std::string text, float fontSize) {
    picture(scene, o, "ButtonPill");
    pt::Label* label = caption(o, std::move(text), fontSize, kPillInk);
    label->bold = true;
    return label;
}

// A pill button carrying its caption.
inline pt::Button* pillButton(pt::Scene& scene, pt::Object* parent, std::string name,
                              pt::Vec2 position, pt::Vec2 size, std::string text, float fontSize) {
    pt::Object* o = placed(parent, std::move(name), position, size);
    pillCaption(scene, o, std::move(text), fontSize);
    return o->add<pt::Button>();
}

// Shows or hides an object; bound as the scene's own "NAME.SetActive(on)".
inline void bindSetActive(pt::Button* button, pt::Object* target, bool on) {
    button->bind(target->name + (on ? ".SetActive(true)" : ".SetActive(false)"),
                 [target, on](pt::Object&) { target->setActive(on); });
}

// A layout-only sound: the control carries an SEsender for the effect player.
void bindEffect(pt::Button* button, pt::Object* soundObject, const std::string& effect);

}  // namespace table_layout

class MainManager;

namespace table_layout {

// A volume slider in whole decibels from its lowest position up to 0 dB.
pt::Slider* volumeSlider(pt::Scene& scene, pt::Object* parent, std::string name, pt::Vec2 position,
                         float width, float lowestDb);

// The page's parts built by their own files, after the stage, places and music.
void buildTableEditMode(pt::Scene& scene, pt::Object* main, MainManager& table, pt::Object* shell);
void buildTableVolumes(pt::Scene& scene, pt::Object* main, MainManager& table,
                       pt::Slider* mainMusic);
// After the edit mode and the volumes: the capture hides their controls.
void buildTableCapture(pt::Scene& scene, pt::Object* main, MainManager& table);
// The presets' controls on the edit mode's captions, after the edit mode and the volumes.
void buildTablePresets(pt::Scene& scene, pt::Object* main, MainManager& table);

}  // namespace table_layout
