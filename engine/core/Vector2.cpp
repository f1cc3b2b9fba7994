/*
 * Computes the unsigned angle between vectors from their dot product.
 */
#include "engine/core/Vector2.hpp"

#include "engine/core/Mathf.hpp"

#include <algorithm>

namespace engine {

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float lengths = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (lengths < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the quotient just past 1, where acos gives NaN.
    const float cosine = std::clamp(Dot(from, to) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

} // namespace engine
