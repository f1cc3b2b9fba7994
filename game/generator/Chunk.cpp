/*
 * Places a chunk on the tile grid and cuts its room. PrepareRoom picks two corners in chunk-local
 * tiles by type, stores them as position and size, then draws the wire point inside that room. The
 * high corner is exclusive, as are the upper ends of the random ranges.
 */
#include "game/generator/Chunk.hpp"

#include "engine/core/Assert.hpp"
#include "engine/core/Random.hpp"
#include "game/generator/ExtendedRandom.hpp"

Chunk::Chunk(int x, int y, int width, int height, int id, ChunkType type)
    : m_x(x), m_y(y), m_width(width), m_height(height), m_id(id), m_chunkType(type) {}

engine::Vector2 Chunk::Center() const {
    const IntVec2 position = Position();
    return {static_cast<float>(position.x) + static_cast<float>(m_width) * 0.5f,
            static_cast<float>(position.y) + static_cast<float>(m_height) * 0.5f};
}

void Chunk::PrepareRoom(int minRoomWidth, int minRoomHeight, int minConnection) {
    using engine::Random;
    const int w = m_width;
    const int h = m_height;
    IntVec2 low;
    IntVec2 high;
    switch (m_chunkType) {
    // With w = 20 and minRoomWidth = 6, low.x falls in 1 to 14 and high.x in low.x + 6 to 20, so
    // local column 0 stays outside the room, and row 0 likewise.
    case ChunkType::Normal:
        low.x = Random::Range(1, w - minRoomWidth + 1);
        low.y = Random::Range(1, h - minRoomHeight + 1);
        high.x = Random::Range(low.x + minRoomWidth, w + 1);
        high.y = Random::Range(low.y + minRoomHeight, h + 1);
        break;
    case ChunkType::Corridor:
        low.x = Random::Range(0, w - minRoomWidth + 1);
        low.y = Random::Range(0, h - minRoomHeight + 1);
        // The square fits the chunk while minConnection does not exceed the room minimums that
        // bounded low.
        high = low + IntVec2{minConnection, minConnection};
        break;
    case ChunkType::Landing:
        low = {0, 2};
        high = {w, h};
        break;
    case ChunkType::Zero:
        low = {0, 0};
        high = {w, h};
        break;
    case ChunkType::Entrance:
    case ChunkType::Exit:
        low = {2, h / 3};
        high = {w - 2, h - 1};
        break;
    default:
        ZET_ASSERT(false, "m_chunkType: a ChunkType value outside Normal..Exit; chunks get types only from "
                          "the enumeration");
        break;
    }
    m_room = {low, high - low};
    // RoomBounds reads m_room, so the room must be stored first.
    m_wireConnection = ExtendedRandom::RandomPositionsInRect(RoomBounds());
}
