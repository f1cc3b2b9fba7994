#pragma once
// Lets the brushes of one chunk's cells choose their tiles: every cell that carries a brush of the tile
// set gets the tile its brush picks for the neighbours painted with the same brush (neighbours in other
// chunks count too), stored beside the brush id and its flags. Cells whose brush the set lacks are
// left as they are.

#include "engine/tilemap/TileGrid.hpp"

namespace engine {

class TileSet;

class TileBrushResolver {
public:
    static void Resolve(TileGrid& grid, TileCoord chunk, const TileSet& tileSet);
};

} // namespace engine
