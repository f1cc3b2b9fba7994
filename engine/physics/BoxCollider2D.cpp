/*
 * Builds a box as a four-cornered Box2D polygon in the body's frame. Each setter stores its value
 * and calls Rebuild, which leads back to CreateShapes when the collider is in the simulation.
 * Mapping the corners one by one lets rotation, scale and shear all show in the shape.
 */
#include "engine/physics/BoxCollider2D.hpp"

#include "engine/core/Log.hpp"
#include "engine/physics/Box2DBridge.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

void BoxCollider2D::setSize(Vector2 size) {
    m_size = size;
    Rebuild();
}

void BoxCollider2D::setEdgeRadius(float radius) {
    // A negative radius becomes 0, and so does NaN, because std::max keeps its first argument when
    // the comparison is false.
    m_edgeRadius = std::max(0.0f, radius);
    Rebuild();
}

void BoxCollider2D::CreateShapes(const Affine2D& localToBody, ShapeSink& sink) const {
    const Vector2 half = m_size * 0.5f;
    const std::array<Vector2, 4> local = {
        offset() + Vector2(-half.x, -half.y), offset() + Vector2(half.x, -half.y),
        offset() + Vector2(half.x, half.y), offset() + Vector2(-half.x, half.y)};
    std::array<b2Vec2, 4> corners;
    for (std::size_t i = 0; i < local.size(); ++i) {
        const Vector2 mapped = localToBody.Apply(local[i]);
        if (!IsFinite(mapped) || !std::isfinite(m_edgeRadius)) {
            Log::Error(
                "BoxCollider2D on '" + gameObject().name() +
                    "': its size, offset, edge radius or scale is not a finite number; it has no shape",
                *this);
            return;
        }
        corners[i] = ToB2(mapped);
    }
    // A side shorter than Box2D's slop would collapse the polygon (zero scale, zero size).
    const b2Vec2 side1 = corners[1] - corners[0];
    const b2Vec2 side2 = corners[3] - corners[0];
    // The cross product is the area spanned by the two sides; it catches a box sheared flat whose
    // sides are both still long enough.
    if (side1.Length() <= b2_linearSlop || side2.Length() <= b2_linearSlop ||
        std::fabs(b2Cross(side1, side2)) <= b2_linearSlop * b2_linearSlop) {
        return;
    }
    b2PolygonShape polygon;
    polygon.Set(corners.data(), static_cast<int>(corners.size()));
    const Vector2 scales = AxisScales(localToBody);
    // Box2D's own skin radius is kept and the edge radius added: 0.1 at scales (2, 3) adds 0.3.
    polygon.m_radius = b2_polygonRadius + m_edgeRadius * std::max(scales.x, scales.y);
    sink.Add(polygon);
}

} // namespace engine
