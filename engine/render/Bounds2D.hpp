#pragma once

#include "engine/core/Affine2D.hpp"

#include <limits>

namespace engine {

// An axis-aligned box; the default one is empty and grows to take in points. Used to skip renderers
// that lie outside a camera's view.
struct Bounds2D {
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};

    bool empty() const { return min.x > max.x || min.y > max.y; }
    void Encapsulate(Vector2 point);
    // Touching edges count as overlapping; an empty box overlaps nothing.
    bool Overlaps(const Bounds2D& other) const;
    // The box around this box's four corners after `transform`.
    Bounds2D Transformed(const Affine2D& transform) const;
};

} // namespace engine
