#pragma once
// A passage between two chunks of the layout: straight across their shared rows or columns, or a
// diagonal box between the rooms' nearest corners when they share none. The passage rectangle is
// local to `m_start`, the lower (vertical pair) or left (horizontal pair) chunk of the two.

#include "game/generator/Chunk.hpp"
#include "game/generator/IntRect.hpp"

#include <cstdint>
#include <string_view>

class Connection {
public:
    enum class ConnectionType : std::int32_t { Horizontal = 0, Vertical = 1, Diagonal = 2 };

    Connection(Chunk& a, Chunk& b, int id, bool fullConnection);

    Chunk* m_a;
    Chunk* m_b;
    // The line that created the connection.
    int m_id;
    // The passage, local to `m_start`.
    IntRect m_boundsRect;
    ConnectionType m_connectionType = ConnectionType::Horizontal;
    // The passage keeps its full width (it is not narrowed by `CutConnectionBounds`).
    bool m_fullConnection;
    Chunk* m_start;
    Chunk* m_end;
    // Running number of the geometry computations in this process; for reading logs only, since it
    // depends on what the process built before.
    int m_collectionId = 0;

    // Tile coordinates.
    IntVec2 Position() const { return m_boundsRect.position() + m_start->Position(); }
    IntVec2 Center() const { return Position() + IntVec2{m_boundsRect.width / 2, m_boundsRect.height / 2}; }
    IntRect ConnectionBounds() const { return {Position(), m_boundsRect.size()}; }

    // Orders the pair and computes the passage from the two rooms. No draws.
    void PrepareConnection();
    // Widens the passage to `minConnectionHeight` and, unless it is full or diagonal, narrows it across
    // to a random band at least that wide (two draws).
    void CutConnectionBounds(int minConnectionHeight);

    static std::string_view TypeName(ConnectionType type);
};
