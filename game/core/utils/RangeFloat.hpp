#pragma once
// A closed range of floats, for randomised settings (a sound's pitch, an impulse's force, a delay).

#include "engine/core/Random.hpp"

struct RangeFloat {
    float m_start = 0.0f;
    float m_end = 0.0f;

    RangeFloat() = default;
    RangeFloat(float start, float end) : m_start(start), m_end(end) {}

    float Size() const { return m_end - m_start; }
    // A uniform draw from the global random stream; both ends can occur.
    float RandomValue() const { return engine::Random::Range(m_start, m_end); }
};
