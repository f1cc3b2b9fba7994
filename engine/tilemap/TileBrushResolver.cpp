/*
 * Picks tiles for the brush cells of one chunk. The chunk and its eight neighbours are looked up
 * once, so the eight reads per cell become array accesses instead of map searches. For each cell
 * with a known brush, the neighbours sharing its brush id are gathered into a mask, the brush
 * turns the mask into a tile id, and the result is written back to the grid if it differs.
 */
#include "engine/tilemap/TileBrushResolver.hpp"

#include "engine/tilemap/TileSet.hpp"

#include <array>

namespace engine {

namespace {

constexpr int SIZE = TileGrid::CHUNK_SIZE;

struct Offset {
    int x;
    int y;
    std::uint8_t bit;
};
// Rows grow upwards, so NORTH is y + 1. The bits have to agree with those TileBrush uses when it
// reads its pictures.
constexpr std::array<Offset, 8> NEIGHBOURS{{
    {0, 1, TileBrush::NORTH},
    {1, 1, TileBrush::NORTH_EAST},
    {1, 0, TileBrush::EAST},
    {1, -1, TileBrush::SOUTH_EAST},
    {0, -1, TileBrush::SOUTH},
    {-1, -1, TileBrush::SOUTH_WEST},
    {-1, 0, TileBrush::WEST},
    {-1, 1, TileBrush::NORTH_WEST},
}};

// A chunk and the cells around it, read straight from the nine chunks that hold them.
class Neighbourhood {
public:
    Neighbourhood(const TileGrid& grid, TileCoord chunk) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const auto found = grid.chunks().find({chunk.x + dx, chunk.y + dy});
                // Row by row from the bottom-left chunk, with the chunk itself at index 4. A chunk
                // the grid does not store stays null and reads as empty cells.
                m_chunks[static_cast<std::size_t>((dy + 1) * 3 + dx + 1)] =
                    found == grid.chunks().end() ? nullptr : &found->second;
            }
        }
    }

    // A cell by column and row from the chunk's bottom-left cell, -1 to SIZE on each axis.
    TileData At(int column, int row) const {
        // Only one step beyond the chunk is covered: 0 is the chunk before, 1 the chunk itself, 2
        // the one after.
        const int chunkColumn = column < 0 ? 0 : (column >= SIZE ? 2 : 1);
        const int chunkRow = row < 0 ? 0 : (row >= SIZE ? 2 : 1);
        const TileGrid::Chunk* chunk = m_chunks[static_cast<std::size_t>(chunkRow * 3 + chunkColumn)];
        // IndexInChunk keeps the low four bits, so column -1 becomes 15 in the chunk to the left
        // and column 16 becomes 0 in the chunk to the right.
        return chunk == nullptr
                   ? TileData::Empty()
                   : TileData{chunk->cells[static_cast<std::size_t>(TileGrid::IndexInChunk(column, row))]};
    }

    std::uint8_t MaskOf(int column, int row, int brushId) const {
        std::uint8_t mask = 0;
        for (const Offset& offset : NEIGHBOURS) {
            // Empty cells report brush id 0. Resolve passes only non-zero ids, so they never count
            // as neighbours.
            if (At(column + offset.x, row + offset.y).brushId() == brushId) {
                mask |= offset.bit;
            }
        }
        return mask;
    }

private:
    std::array<const TileGrid::Chunk*, 9> m_chunks{};
};

} // namespace

void TileBrushResolver::Resolve(TileGrid& grid, TileCoord chunk, const TileSet& tileSet) {
    const Neighbourhood around(grid, chunk);
    const TileCoord origin = TileGrid::ChunkOrigin(chunk);
    for (int row = 0; row < SIZE; ++row) {
        for (int column = 0; column < SIZE; ++column) {
            const TileData value = around.At(column, row);
            const TileBrush* brush = value.hasBrush() ? tileSet.FindBrush(value.brushId()) : nullptr;
            if (brush == nullptr) {
                continue;
            }
            // The brush id and flags stay in the value, so the same cell can choose again when its
            // neighbours change.
            const TileData chosen =
                value.WithTileId(brush->Choose(around.MaskOf(column, row, value.brushId())));
            if (chosen != value) {
                // Only tile ids change, never brush ids, so the neighbourhood read above stays valid.
                grid.Set(origin.x + column, origin.y + row, chosen);
            }
        }
    }
}

} // namespace engine
