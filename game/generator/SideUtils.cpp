/*
 * Maps sides to unit vectors and back. The float form is built from the integer one, so a single
 * switch defines the directions; the way back compares against the four unit vectors and falls
 * back to None.
 */
#include "game/generator/SideUtils.hpp"

#include "engine/core/Assert.hpp"

#include <array>
#include <utility>

namespace {

// Compared with sqrMagnitude, which saves a square root; a distance of 1e-5 squares to about
// 1e-10.
constexpr float SAME_DIRECTION = 9.9999994e-11f; // squared length of the difference

bool InRange(Side side) {
    const auto value = static_cast<std::int32_t>(side);
    return value >= 0 && value <= static_cast<std::int32_t>(Side::None);
}

} // namespace

engine::Vector2 SideUtils::SideToVector2(Side side) {
    const IntVec2 cell = SideToVector2Int(side);
    return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

IntVec2 SideUtils::SideToVector2Int(Side side) {
    ZET_ASSERT(InRange(side), "side: a Side value outside Up..None; pass one of the enumeration's values");
    switch (side) {
    case Side::Up:
        return IntVec2::up();
    case Side::Right:
        return IntVec2::right();
    case Side::Down:
        return IntVec2::down();
    case Side::Left:
        return IntVec2::left();
    // None leaves the switch and gets the zero vector below.
    case Side::None:
        break;
    }
    return IntVec2::zero();
}

// The input is not normalised: (0, 2) differs from up by a squared length of 1 and gives None. The
// candidates lie too far apart for two to match, so their order does not affect the result.
Side SideUtils::Vector2ToSide(engine::Vector2 dir) {
    constexpr std::array<std::pair<engine::Vector2, Side>, 4> candidates = {{
        {engine::Vector2::down(), Side::Down},
        {engine::Vector2::up(), Side::Up},
        {engine::Vector2::left(), Side::Left},
        {engine::Vector2::right(), Side::Right},
    }};
    for (const auto& [vector, side] : candidates) {
        if ((dir - vector).sqrMagnitude() < SAME_DIRECTION) {
            return side;
        }
    }
    return Side::None;
}
