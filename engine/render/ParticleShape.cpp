#include "engine/render/ParticleShape.hpp"

#include "engine/core/Mathf.hpp"
#include "engine/render/ParticleRandom.hpp"

#include <cmath>

namespace engine {

ParticleShape::Spawn ParticleShape::Sample(ParticleRandom& random) const {
    switch (type) {
    case Type::Point:
        return {Vector2::zero(), random.OnUnitCircle()};
    case Type::Circle: {
        const Vector2 outwards = random.OnUnitCircle();
        // The square root spreads the starts evenly over the disc's area instead of piling them up
        // in the middle.
        return {outwards * (radius * std::sqrt(random.Value())), outwards};
    }
    case Type::Cone: {
        const float spread = random.Range(-angle, angle) * Mathf::Deg2Rad;
        return {{random.Range(-radius, radius), 0.0f}, {-std::sin(spread), std::cos(spread)}};
    }
    case Type::Box: {
        const float x = random.Range(-0.5f, 0.5f) * size.x;
        const float y = random.Range(-0.5f, 0.5f) * size.y;
        return {{x, y}, Vector2::up()};
    }
    }
    return {Vector2::zero(), Vector2::up()};
}

} // namespace engine
