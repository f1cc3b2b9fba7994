#pragma once
// Helpers on integer rectangles that the chunk layout computes its passages with.

#include "game/generator/IntRect.hpp"
#include "game/generator/IntVec2.hpp"

#include <array>

class RectIntExtentions {
public:
    // From the larger of the two min corners to the smaller of the two max corners; the size is
    // negative on an axis where the two do not overlap.
    static IntRect Intersect(const IntRect& rect, const IntRect& other);
    // With `touch`, rectangles that share an edge or a corner count as overlapping.
    static bool Overlaps(const IntRect& rect, const IntRect& other, bool touch);
    // (x, y), (x + width, y), (x, y + height), (x + width, y + height).
    static std::array<IntVec2, 4> GetPositions(const IntRect& rect);
    // The corner of `rect` and the corner of `other` closest to each other; the first pair found
    // (rect's corners outside, other's inside) wins a tie.
    static std::array<IntVec2, 2> FindClosestPoints(const IntRect& rect, const IntRect& other);
    // The rectangle spanning two points.
    static IntRect CaclulateRectFromPoints(IntVec2 first, IntVec2 second);
    // Grows the rectangle on all four sides (min first, then max).
    static IntRect Expand(const IntRect& rect, int value);
    static IntRect Expand(const IntRect& rect, IntVec2 value);
};
