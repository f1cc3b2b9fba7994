/*
 * Grows, compares and transforms axis-aligned boxes, with an inverted box standing for empty.
 */
#include "engine/render/Bounds2D.hpp"

#include <algorithm>

namespace engine {

void Bounds2D::Encapsulate(Vector2 point) {
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
}

bool Bounds2D::Overlaps(const Bounds2D& other) const {
    return !empty() && !other.empty() && min.x <= other.max.x && other.min.x <= max.x &&
           min.y <= other.max.y && other.min.y <= max.y;
}

Bounds2D Bounds2D::Transformed(const Affine2D& transform) const {
    Bounds2D result;
    // Without this, the huge inverted limits would be encapsulated as corners and give a box
    // covering everything.
    if (empty()) {
        return result;
    }
    // Rotation can make any corner the extreme one.
    for (const Vector2 corner : {min, Vector2{max.x, min.y}, max, Vector2{min.x, max.y}}) {
        result.Encapsulate(transform.Apply(corner));
    }
    return result;
}

} // namespace engine
