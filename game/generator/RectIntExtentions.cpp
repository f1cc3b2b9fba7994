/*
 * Computes overlaps, nearest corners, spans and enlargements of integer rectangles from their min
 * and max corners. The functions keep no state and return new values, leaving their arguments as
 * they were.
 */
#include "game/generator/RectIntExtentions.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

// The size is not clamped, so callers can read a gap from it: x ranges 0..4 and 6..9 give low 6,
// high 4 and width -2.
IntRect RectIntExtentions::Intersect(const IntRect& rect, const IntRect& other) {
    const IntVec2 low{std::max(rect.xMin(), other.xMin()), std::max(rect.yMin(), other.yMin())};
    const IntVec2 high{std::min(rect.xMax(), other.xMax()), std::min(rect.yMax(), other.yMax())};
    return {low, high - low};
}

// For x ranges 0..4 and 4..8, 4 >= 4 holds with touch, while 4 > 4 fails without it. Both axes
// have to pass.
bool RectIntExtentions::Overlaps(const IntRect& rect, const IntRect& other, bool touch) {
    if (touch) {
        return other.xMax() >= rect.xMin() && rect.xMax() >= other.xMin() && other.yMax() >= rect.yMin() &&
               rect.yMax() >= other.yMin();
    }
    return other.xMax() > rect.xMin() && rect.xMax() > other.xMin() && other.yMax() > rect.yMin() &&
           rect.yMax() > other.yMin();
}

std::array<IntVec2, 4> RectIntExtentions::GetPositions(const IntRect& rect) {
    return {IntVec2{rect.x, rect.y}, IntVec2{rect.x + rect.width, rect.y},
            IntVec2{rect.x, rect.y + rect.height}, IntVec2{rect.x + rect.width, rect.y + rect.height}};
}

// Only corners are compared, so the result can be farther apart than the nearest edges. The order
// of GetPositions decides ties, because only a strictly smaller distance replaces the best pair.
std::array<IntVec2, 2> RectIntExtentions::FindClosestPoints(const IntRect& rect, const IntRect& other) {
    std::array<IntVec2, 2> best{};
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const IntVec2 a : GetPositions(rect)) {
        for (const IntVec2 b : GetPositions(other)) {
            const auto dx = static_cast<float>(a.x - b.x);
            const auto dy = static_cast<float>(a.y - b.y);
            const float distance = std::sqrt(dx * dx + dy * dy);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = {a, b};
            }
        }
    }
    return best;
}

// The points may come in any order: (5, 1) and (2, 4) give min (2, 1) and size (3, 3). Equal
// points give size zero.
IntRect RectIntExtentions::CaclulateRectFromPoints(IntVec2 first, IntVec2 second) {
    const IntVec2 low{std::min(first.x, second.x), std::min(first.y, second.y)};
    const IntVec2 high{std::max(first.x, second.x), std::max(first.y, second.y)};
    return {low, high - low};
}

IntRect RectIntExtentions::Expand(const IntRect& rect, int value) {
    return Expand(rect, IntVec2{value, value});
}

IntRect RectIntExtentions::Expand(const IntRect& rect, IntVec2 value) {
    IntRect grown = rect;
    grown.setMin(rect.min() - value);
    // The max is read back after the min has moved, so this relies on setMin leaving the max edge
    // in place. Growing 2..5 by 1 gives 1..6.
    grown.setMax(grown.max() + value);
    return grown;
}
