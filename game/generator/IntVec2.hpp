#pragma once
// A cell or an offset on an integer grid: tile coordinates, chunk cells, block sizes. y grows upwards.

#include <compare>
#include <cstdint>

struct IntVec2 {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr IntVec2() = default;
    constexpr IntVec2(std::int32_t x_, std::int32_t y_) : x(x_), y(y_) {}

    static constexpr IntVec2 zero() { return {0, 0}; }
    static constexpr IntVec2 one() { return {1, 1}; }
    static constexpr IntVec2 up() { return {0, 1}; }
    static constexpr IntVec2 down() { return {0, -1}; }
    static constexpr IntVec2 left() { return {-1, 0}; }
    static constexpr IntVec2 right() { return {1, 0}; }

    constexpr IntVec2 operator+(IntVec2 o) const { return {x + o.x, y + o.y}; }
    constexpr IntVec2 operator-(IntVec2 o) const { return {x - o.x, y - o.y}; }

    friend constexpr bool operator==(IntVec2, IntVec2) = default;
    // Row by row from the bottom, each row left to right; only for ordered containers.
    friend constexpr std::strong_ordering operator<=>(IntVec2 lhs, IntVec2 rhs) {
        if (const auto rows = lhs.y <=> rhs.y; rows != 0) {
            return rows;
        }
        return lhs.x <=> rhs.x;
    }
};
