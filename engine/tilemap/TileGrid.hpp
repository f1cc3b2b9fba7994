#pragma once
// The cells of one tile layer: an unbounded plane of tile values stored sparsely in square chunks, so
// a level may grow in any direction, negative coordinates included, and costs memory only where it
// holds something. Cell (x, y) covers [x, x + 1) x [y, y + 1) in the layer's local space; y grows
// upwards.
//
// The extent is the box of every cell written since the grid was last cleared or trimmed, empty
// writes included, so erasing a cell never shrinks it; `Trim` shrinks it to the cells that hold a
// value. An empty extent reads as lowest (0, 0) and highest (-1, -1): zero columns and rows.

#include "engine/tilemap/TileData.hpp"

#include <array>
#include <compare>
#include <cstdint>
#include <map>

namespace engine {

struct TileCoord {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(TileCoord, TileCoord) = default;
    // Row by row from the bottom, each row left to right.
    friend constexpr std::strong_ordering operator<=>(TileCoord lhs, TileCoord rhs) {
        if (const auto rows = lhs.y <=> rhs.y; rows != 0) {
            return rows;
        }
        return lhs.x <=> rhs.x;
    }
};

// Lowest and highest used column and row, both inclusive.
struct TileExtent {
    int minX = 0;
    int minY = 0;
    int maxX = -1;
    int maxY = -1;

    bool empty() const { return maxX < minX || maxY < minY; }
    // highest - lowest + 1, capped at the largest int for absurdly wide planes.
    int width() const;
    int height() const;
    bool Contains(int x, int y) const { return x >= minX && x <= maxX && y >= minY && y <= maxY; }
    void Encapsulate(int x, int y);

    friend constexpr bool operator==(const TileExtent&, const TileExtent&) = default;
};

class TileGrid {
public:
    static constexpr int CHUNK_SHIFT = 4;
    static constexpr int CHUNK_SIZE = 1 << CHUNK_SHIFT; // cells along each side of a chunk
    static constexpr int CHUNK_CELLS = CHUNK_SIZE * CHUNK_SIZE;
    // Cells further than this from the origin are refused, so every cell's neighbours exist too.
    static constexpr int MAX_COORDINATE = (1 << 30) - 1;

    struct Chunk {
        // Row by row from the chunk's bottom-left cell.
        std::array<std::uint32_t, CHUNK_CELLS> cells;
        int used = 0;
    };

    // A cell that holds nothing (or lies outside the allowed range) reads as the empty value.
    TileData Get(int x, int y) const;
    // Writes a value; writing the empty value erases the cell. Returns false, changing nothing, for a
    // cell outside the allowed range.
    bool Set(int x, int y, TileData value);
    void Clear();
    void Trim();

    const TileExtent& extent() const { return m_extent; }
    // Cells that hold a value other than the empty one.
    int usedCount() const { return m_usedCount; }
    // Chunks that hold at least one used cell, by chunk coordinate, bottom row first.
    const std::map<TileCoord, Chunk>& chunks() const { return m_chunks; }

    static bool InRange(int x, int y);
    static TileCoord ChunkOf(int x, int y) { return {x >> CHUNK_SHIFT, y >> CHUNK_SHIFT}; }
    static TileCoord ChunkOrigin(TileCoord chunk) { return {chunk.x * CHUNK_SIZE, chunk.y * CHUNK_SIZE}; }
    static int IndexInChunk(int x, int y) {
        return (y & (CHUNK_SIZE - 1)) * CHUNK_SIZE + (x & (CHUNK_SIZE - 1));
    }

private:
    std::map<TileCoord, Chunk> m_chunks;
    TileExtent m_extent;
    int m_usedCount = 0;
};

} // namespace engine
