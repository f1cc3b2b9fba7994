#pragma once

#include "engine/core/Affine2D.hpp"
#include "engine/core/Color.hpp"

#include <span>

namespace engine {

class DrawList;
struct SortKey;

// Width and colour along a line, blended from start to end by distance travelled; widths in world units.
struct LineStyle {
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool loop = false; // joins the last point back to the first
};

// Appends the triangles of a line through `points` (taken into world units by `toWorld` first, so the
// width stays in world units whatever the transform's scale). Each segment is a quad; at a corner the
// two quads meet on a mitre, cut short on sharp corners so they never spike. Repeated points are
// skipped; fewer than two distinct points draw nothing. Texture u runs 0 to 1 along the line, v across.
void AppendPolyline(DrawList& drawList, SortKey key, std::span<const Vector2> points, const LineStyle& style,
                    const Affine2D& toWorld);

} // namespace engine
