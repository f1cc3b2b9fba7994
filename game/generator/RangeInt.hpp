#pragma once
// An integer range of settings: a line's length drawn from it (end excluded), or a band of
// complexities tested against it (both ends included). A length range 3..6 draws 3, 4 or 5, while a
// complexity range 3..6 contains 3, 4, 5 and 6.

#include "engine/core/Random.hpp"

#include <cstdint>

struct RangeInt {
    std::int32_t m_start = 0;
    std::int32_t m_end = 0;

    constexpr RangeInt() = default;
    constexpr RangeInt(std::int32_t start, std::int32_t end) : m_start(start), m_end(end) {}

    constexpr std::int32_t Size() const { return m_end - m_start; }
    // One draw from the global random stream in [m_start, m_end).
    std::int32_t RandomValue() const { return engine::Random::Range(m_start, m_end); }
    constexpr bool Contains(std::int32_t value) const { return m_start <= value && value <= m_end; }

    friend constexpr bool operator==(const RangeInt&, const RangeInt&) = default;
};
