/*
 * Steps a 32-bit xorshift state and derives floats, ranges and directions from it, each of them
 * costing exactly one step.
 */
#include "engine/render/ParticleRandom.hpp"

#include "engine/core/Mathf.hpp"

#include <cmath>

namespace engine {

void ParticleRandom::Seed(std::uint32_t seed) {
    m_state = seed != 0u ? seed : 0x9E3779B9u;
}

std::uint32_t ParticleRandom::NextUInt() {
    // The shift amounts and their order fix the sequence; changing either changes what the seeds
    // yield.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return m_state;
}

float ParticleRandom::Value() {
    // The top 24 bits fill a float's mantissa exactly, so 1 is never reached.
    return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f);
}

float ParticleRandom::Range(float min, float max) {
    // Range(5, 2) with a Value of 0.5 gives 3.5.
    return min + (max - min) * Value();
}

Vector2 ParticleRandom::OnUnitCircle() {
    const float angle = Value() * 2.0f * Mathf::PI;
    return {std::cos(angle), std::sin(angle)};
}

} // namespace engine
