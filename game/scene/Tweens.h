#pragma once
// Short helpers for the animation states the page builders define.
#include <memory>
#include <string>
#include <vector>

#include "platform/Animator.h"

namespace scene_anim {

using States = std::shared_ptr<const std::vector<pt::AnimState>>;

inline pt::Tween tween(std::string target, pt::Property property, float start, float duration,
                       pt::Rgba from, pt::Rgba to, pt::Ease ease = pt::Ease::InOut) {
    pt::Tween t;
    t.target = std::move(target);
    t.property = property;
    t.start = start;
    t.duration = duration;
    t.from = from;
    t.to = to;
    t.ease = ease;
    return t;
}

// Position and scale tweens take x and y; alpha and rotation take one value.
inline pt::Rgba xy(float x, float y) {
    return {x, y, 0, 0};
}
inline pt::Rgba one(float v) {
    return {v, 0, 0, 0};
}

inline States states(std::vector<pt::AnimState> list) {
    return std::make_shared<const std::vector<pt::AnimState>>(std::move(list));
}

}  // namespace scene_anim
