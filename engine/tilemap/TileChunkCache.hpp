#pragma once
// What one chunk of a layer turned into when the layer was last rebuilt: its quads grouped by texture
// (positions in cells from the chunk's bottom-left corner, ready to be copied into a draw list), which
// of its cells are solid, the object templates its tiles carry and the cells it could not draw because
// the tile set lacks their tile or brush. Chunks that did not change since are kept as they are.

#include "engine/render/Bounds2D.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/PixelRect.hpp"
#include "engine/tilemap/TileGrid.hpp"

#include <bitset>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;
class TileSet;

class TileChunkCache {
public:
    // Every quad of one texture: four corners per quad, around it from the top-left.
    struct Quads {
        std::shared_ptr<Texture> texture;
        std::vector<Vertex> corners;
    };
    struct CarriedObject {
        TileCoord cell;
        std::string templateName;
    };

    // `tileSet` may be null: then every used cell is one the layer cannot draw.
    static TileChunkCache Build(TileCoord chunk, const TileGrid::Chunk& cells, const TileSet* tileSet);

    const std::vector<Quads>& quads() const { return m_quads; }
    // The box the quads cover, in cells from the chunk's bottom-left corner; empty without quads.
    const Bounds2D& bounds() const { return m_bounds; }
    // Bit i for the cell i of the chunk (row by row from its bottom-left cell).
    const std::bitset<TileGrid::CHUNK_CELLS>& solid() const { return m_solid; }
    const std::vector<CarriedObject>& carriedObjects() const { return m_carried; }
    int unknownCount() const { return m_unknownCount; }
    // The first cell (in chunk order) that could not be drawn, and its value.
    TileCoord firstUnknownCell() const { return m_firstUnknownCell; }
    TileData firstUnknownValue() const { return m_firstUnknownValue; }

private:
    void AddQuad(const std::shared_ptr<Texture>& texture, const PixelRect& rect, int column, int row,
                 TileData value);
    void NoteUnknown(TileCoord cell, TileData value);

    std::vector<Quads> m_quads;
    Bounds2D m_bounds;
    std::bitset<TileGrid::CHUNK_CELLS> m_solid;
    std::vector<CarriedObject> m_carried;
    int m_unknownCount = 0;
    TileCoord m_firstUnknownCell;
    TileData m_firstUnknownValue;
};

} // namespace engine
