/*
 * Builds a circle in the body's frame from the mapped offset and the scaled radius. A changed
 * radius goes through Rebuild, so the fixture is made anew.
 */
#include "engine/physics/CircleCollider2D.hpp"

#include "engine/core/Log.hpp"
#include "engine/physics/Box2DBridge.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::setRadius(float radius) {
    m_radius = radius;
    Rebuild();
}

void CircleCollider2D::CreateShapes(const Affine2D& localToBody, ShapeSink& sink) const {
    const Vector2 center = localToBody.Apply(offset());
    const Vector2 scales = AxisScales(localToBody);
    // Box2D circles cannot be ellipses: radius 0.5 at scales (2, 3) becomes 1.5.
    const float radius = m_radius * std::max(scales.x, scales.y);
    if (!IsFinite(center) || !std::isfinite(radius)) {
        Log::Error("CircleCollider2D on '" + gameObject().name() +
                       "': its radius, offset or scale is not a finite number; it has no shape",
                   *this);
        return;
    }
    // A zero or negative radius quietly gives no shape.
    if (radius <= 0.0f) {
        return;
    }
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
    sink.Add(circle);
}

} // namespace engine
