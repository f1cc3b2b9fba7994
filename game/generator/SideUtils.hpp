#pragma once
// Conversions between `Side` and unit vectors. A value outside the enumeration is a programmer error.

#include "engine/core/Vector2.hpp"
#include "game/generator/IntVec2.hpp"
#include "game/generator/Side.hpp"

class SideUtils {
public:
    // Up (0, 1), Right (1, 0), Down (0, -1), Left (-1, 0), None (0, 0).
    static engine::Vector2 SideToVector2(Side side);
    static IntVec2 SideToVector2Int(Side side);
    // The first of Down, Up, Left, Right whose vector lies within 1e-5 of `dir`, else None.
    static Side Vector2ToSide(engine::Vector2 dir);
};
