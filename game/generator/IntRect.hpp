#pragma once
// An integer rectangle of cells: low corner (`x`, `y`) and a size that may be negative. Every reader
// goes through xMin/xMax and yMin/yMax, which order the two edges; the max edge is one past the last
// cell of a rectangle of positive size.
//
// Setting min moves the low corner and keeps the current max; setting max keeps `x` and `y` and
// changes the size. The generator's geometry depends on these rules to the cell.

#include "game/generator/IntVec2.hpp"

#include <algorithm>
#include <cstdint>

struct IntRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    constexpr IntRect() = default;
    constexpr IntRect(std::int32_t x_, std::int32_t y_, std::int32_t width_, std::int32_t height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr IntRect(IntVec2 position_, IntVec2 size_)
        : IntRect(position_.x, position_.y, size_.x, size_.y) {}

    constexpr IntVec2 position() const { return {x, y}; }
    constexpr IntVec2 size() const { return {width, height}; }
    constexpr std::int32_t xMin() const { return std::min(x, x + width); }
    constexpr std::int32_t yMin() const { return std::min(y, y + height); }
    constexpr std::int32_t xMax() const { return std::max(x, x + width); }
    constexpr std::int32_t yMax() const { return std::max(y, y + height); }
    constexpr IntVec2 min() const { return {xMin(), yMin()}; }
    constexpr IntVec2 max() const { return {xMax(), yMax()}; }

    constexpr void setMin(IntVec2 value) {
        const IntVec2 oldMax = max();
        x = value.x;
        y = value.y;
        width = oldMax.x - value.x;
        height = oldMax.y - value.y;
    }
    constexpr void setMax(IntVec2 value) {
        width = value.x - x;
        height = value.y - y;
    }

    // Strict: rectangles that only share an edge do not overlap.
    constexpr bool Overlaps(const IntRect& other) const {
        return other.xMin() < xMax() && other.xMax() > xMin() && other.yMin() < yMax() &&
               other.yMax() > yMin();
    }

    friend constexpr bool operator==(const IntRect&, const IntRect&) = default;
};
