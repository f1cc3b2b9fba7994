#pragma once
// One cell of the chunk layout: a rectangle of W x H tiles with one room cut into it and one wire
// point in the room. Chunk (cx, cy) covers tiles cx * W ... cx * W + W - 1 and cy * H ... cy * H + H - 1;
// the room is kept in chunk-local tiles (relative to the chunk's low corner).

#include "engine/core/Vector2.hpp"
#include "game/generator/ChunkType.hpp"
#include "game/generator/IntRect.hpp"
#include "game/generator/IntVec2.hpp"

#include <vector>

class Chunk {
public:
    Chunk(int x, int y, int width, int height, int id, ChunkType type);

    // Grid cell.
    int m_x;
    int m_y;
    // Chunk size in tiles, copied from the generator.
    int m_width;
    int m_height;
    // The line that created the chunk: 0 the main line, 1, 2, ... the sub-lines.
    int m_id;
    // Chunk-local tiles.
    IntRect m_room;
    ChunkType m_chunkType;
    // Tile-coordinate areas of the environment patterns placed in this chunk.
    std::vector<IntRect> m_environment;
    // The room's wire point, tile coordinates.
    IntVec2 m_wireConnection;

    // The chunk's low corner, tile coordinates.
    IntVec2 Position() const { return {m_x * m_width, m_y * m_height}; }
    engine::Vector2 Center() const;
    IntRect ChunkBounds() const { return {Position(), {m_width, m_height}}; }
    IntRect RoomBounds() const { return ConvertChunkRectToPosition(m_room); }
    // A chunk-local rectangle in tile coordinates.
    IntRect ConvertChunkRectToPosition(const IntRect& rect) const {
        return {rect.position() + Position(), rect.size()};
    }

    // Cuts the room for the chunk's type and draws its wire point. Draws: Normal 4 (x0, y0, x1, y1),
    // Corridor 2 (x0, y0), the others none; then 2 for the wire point (x first).
    void PrepareRoom(int minRoomWidth, int minRoomHeight, int minConnection);
};
