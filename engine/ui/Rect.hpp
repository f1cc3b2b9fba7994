#pragma once
// Axis-aligned rectangles of UI layout, and the margins that grow one (a widget's larger touch area).

#include "engine/core/Vector2.hpp"

namespace engine::ui {

// Extra room on each side of a rectangle, in the rectangle's units; negative values shrink it.
struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;

    static constexpr Padding All(float each) { return {each, each, each, each}; }
    constexpr bool operator==(const Padding&) const = default;
};

// A rectangle by its bottom-left and top-right corners, y up.
struct Rect {
    Vector2 min;
    Vector2 max;

    constexpr float width() const { return max.x - min.x; }
    constexpr float height() const { return max.y - min.y; }
    constexpr Vector2 size() const { return max - min; }
    constexpr Vector2 center() const { return (min + max) * 0.5f; }
    // Edges included.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    constexpr Rect Grown(const Padding& padding) const {
        return {{min.x - padding.left, min.y - padding.bottom}, {max.x + padding.right, max.y + padding.top}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine::ui
