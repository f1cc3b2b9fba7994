#pragma once
// The outlines of a set of solid cells, as closed loops of corner points in the layer's local space:
// the colliders of a solid layer. Only edges between a solid and a non-solid cell are kept and runs of
// them along one line become one segment, so there is no edge inside a solid area and no joint along
// a flat floor or wall for a sliding body to catch on.
//
// Each loop keeps the solid side on its left: outer outlines run counter-clockwise, the outlines of
// holes clockwise. Cells that touch only at a corner belong to separate loops (which meet at that
// point), so every loop around solid ground is a simple polygon.

#include "engine/core/Vector2.hpp"
#include "engine/tilemap/TileGrid.hpp"

#include <bitset>
#include <map>
#include <span>
#include <vector>

namespace engine {

class TileOutline {
public:
    using Loop = std::vector<Vector2>;
    // Solid cells by chunk (as `TileGrid` lays them out): bit i is the chunk's cell i.
    using SolidChunks = std::map<TileCoord, std::bitset<TileGrid::CHUNK_CELLS>>;

    // The same cells always give the same loops in the same order.
    static std::vector<Loop> Trace(const SolidChunks& solid);
    static std::vector<Loop> Trace(std::span<const TileCoord> solidCells);
};

} // namespace engine
