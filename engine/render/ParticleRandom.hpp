#pragma once

#include "engine/core/Vector2.hpp"

#include <cstdint>

namespace engine {

// The small random generator a particle system draws its particles from (xorshift32). Each system has
// its own, so spawning dust or sparks never moves the one global stream that generated levels rely
// on, except for the single draw that seeds it. The same seed gives the same draws on every machine.
class ParticleRandom {
public:
    // Any seed works; zero, which xorshift cannot leave, is replaced by a fixed odd constant.
    explicit ParticleRandom(std::uint32_t seed = 1u) { Seed(seed); }

    void Seed(std::uint32_t seed);
    std::uint32_t NextUInt();
    // A float in [0, 1).
    float Value();
    // A float between min (included) and max (excluded), whichever of the two is larger.
    float Range(float min, float max);
    // A direction of length 1, uniform over the circle.
    Vector2 OnUnitCircle();

private:
    std::uint32_t m_state = 1u;
};

} // namespace engine
