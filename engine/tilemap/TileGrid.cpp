/*
 * Stores cells in a map of 16 x 16 chunks and keeps three things in step with every write: the
 * extent, the number of used cells per chunk and the total. Chunks appear with their first value
 * and vanish with their last, so iterating the map visits only chunks that hold something.
 * Shifting and masking split a coordinate for negative values too: x = -1 lies in chunk column -1
 * at column 15.
 */
#include "engine/tilemap/TileGrid.hpp"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

int Span(int low, int high) {
    if (high < low) {
        return 0;
    }
    // Widened first, because the difference of two distant ints can overflow: -3 to 4 gives 8, the
    // full int range gives the cap.
    const auto cells = static_cast<long long>(high) - low + 1;
    return static_cast<int>(std::min<long long>(cells, std::numeric_limits<int>::max()));
}

} // namespace

int TileExtent::width() const {
    return empty() ? 0 : Span(minX, maxX);
}

int TileExtent::height() const {
    return empty() ? 0 : Span(minY, maxY);
}

void TileExtent::Encapsulate(int x, int y) {
    // The first cell replaces the box. Taking minima against the empty box would pull (0, 0) into
    // it.
    if (empty()) {
        *this = {x, y, x, y};
        return;
    }
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
}

bool TileGrid::InRange(int x, int y) {
    return x >= -MAX_COORDINATE && x <= MAX_COORDINATE && y >= -MAX_COORDINATE && y <= MAX_COORDINATE;
}

TileData TileGrid::Get(int x, int y) const {
    if (!InRange(x, y)) {
        return TileData::Empty();
    }
    const auto found = m_chunks.find(ChunkOf(x, y));
    return found == m_chunks.end() ? TileData::Empty() : TileData{found->second.cells[IndexInChunk(x, y)]};
}

bool TileGrid::Set(int x, int y, TileData value) {
    if (!InRange(x, y)) {
        return false;
    }
    // Comes before the early return below, so erasing a cell in a chunk that does not exist still
    // widens the extent.
    m_extent.Encapsulate(x, y);
    const TileCoord key = ChunkOf(x, y);
    auto found = m_chunks.find(key);
    if (found == m_chunks.end()) {
        if (value.isEmpty()) {
            return true;
        }
        found = m_chunks.emplace(key, Chunk{}).first;
        // The empty value is all ones, so zeroed cells would read as tile 0.
        found->second.cells.fill(TileData::EMPTY_VALUE);
    }
    Chunk& chunk = found->second;
    std::uint32_t& cell = chunk.cells[IndexInChunk(x, y)];
    // 1 when an empty cell is filled, -1 when a used one is erased, 0 when a value replaces
    // another.
    const int change = (value.isEmpty() ? 0 : 1) - (TileData{cell}.isEmpty() ? 0 : 1);
    cell = value.value;
    chunk.used += change;
    m_usedCount += change;
    if (chunk.used == 0) {
        // Ends the life of `chunk` and `cell`, so neither may be used after this.
        m_chunks.erase(found);
    }
    return true;
}

void TileGrid::Clear() {
    m_chunks.clear();
    m_extent = {};
    m_usedCount = 0;
}

void TileGrid::Trim() {
    // Collected in a fresh box because Encapsulate can only grow one; with no used cells it stays
    // empty.
    TileExtent used;
    for (const auto& [key, chunk] : m_chunks) {
        const TileCoord origin = ChunkOrigin(key);
        for (int index = 0; index < CHUNK_CELLS; ++index) {
            if (!TileData{chunk.cells[index]}.isEmpty()) {
                used.Encapsulate(origin.x + index % CHUNK_SIZE, origin.y + index / CHUNK_SIZE);
            }
        }
    }
    m_extent = used;
}

} // namespace engine
