/*
 * Composes a transform from its parts, inverts it and reads its angle back.
 */
#include "engine/core/Affine2D.hpp"

#include "engine/core/Mathf.hpp"

#include <cmath>

namespace engine {

Affine2D Affine2D::TRS(Vector2 translation, float rotationDegrees, Vector2 scale) {
    const float radians = rotationDegrees * Mathf::Deg2Rad;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Scale applies first, then rotation, then translation.
    return {cosine * scale.x, sine * scale.x, -sine * scale.y,
            cosine * scale.y, translation.x,  translation.y};
}

Affine2D Affine2D::Inverse() const {
    const float determinant = a * d - b * c;
    if (std::fabs(determinant) < 1e-12f) {
        return {};
    }
    const float inv = 1.0f / determinant;
    const float ia = d * inv;
    const float ib = -b * inv;
    const float ic = -c * inv;
    const float id = a * inv;
    // The old translation goes through the inverted matrix and is negated, so the point (tx, ty)
    // maps back to the origin.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

float Affine2D::RotationDegrees() const {
    // A negative x scale turns this by 180 degrees.
    return std::atan2(b, a) * Mathf::Rad2Deg;
}

} // namespace engine
