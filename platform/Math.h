/*
 * Plain value types for 2D points and colours, compared field by field.
 */
#pragma once

namespace pt {

struct Vec2 {
    float x = 0, y = 0;
    bool operator==(const Vec2&) const = default;
};

struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Rgba&) const = default;
};

}  // namespace pt
