/*
 * Computes the passage between two neighbouring chunks of equal size. PrepareConnection must run
 * first, once both rooms are cut: it orders the pair, then tries an overlap of the rooms, a
 * straight band and a diagonal box, in that order. CutConnectionBounds then works on the rectangle
 * and type it left.
 */
#include "game/generator/Connection.hpp"

#include "engine/core/Random.hpp"
#include "game/generator/RectIntExtentions.hpp"

#include <algorithm>

namespace {

int s_nextCollectionId = 0;

} // namespace

Connection::Connection(Chunk& a, Chunk& b, int id, bool fullConnection)
    : m_a(&a), m_b(&b), m_id(id), m_fullConnection(fullConnection), m_start(&a), m_end(&b) {}

void Connection::PrepareConnection() {
    m_collectionId = s_nextCollectionId++;
    // Offset from the start chunk's local frame to the end chunk's; it is zero across the passage.
    IntVec2 reach;
    if (m_a->m_x == m_b->m_x) {
        m_start = m_a->m_y > m_b->m_y ? m_b : m_a;
        m_connectionType = ConnectionType::Vertical;
        reach = {0, m_start->m_height};
    } else {
        m_start = m_a->m_x < m_b->m_x ? m_a : m_b;
        m_connectionType = ConnectionType::Horizontal;
        reach = {m_start->m_width, 0};
    }
    m_end = m_start == m_a ? m_b : m_a;
    const IntRect& startRoom = m_start->m_room;
    const IntRect& endRoom = m_end->m_room;

    // Both rooms are compared in their own local tiles. In a horizontal pair 20 wide, a local
    // overlap of x 5 to 12 becomes 5 to 32, which ends where the same overlap ends in the second
    // chunk.
    if (m_a->m_room.Overlaps(m_b->m_room)) {
        m_boundsRect = RectIntExtentions::Intersect(m_a->m_room, m_b->m_room);
        m_boundsRect.width += reach.x;
        m_boundsRect.height += reach.y;
        return;
    }
    // Rooms that share rows (side by side) or columns (one above the other) only: a straight band over
    // the shared ones from the start room's low edge to the end room's high edge.
    IntRect probe = startRoom;
    // Stretching the start room over the whole chunk along the passage leaves the shared rows or
    // columns as the only condition for the overlap test.
    if (m_connectionType == ConnectionType::Horizontal) {
        probe.x = 0;
        probe.width = m_start->m_width;
    } else {
        probe.y = 0;
        probe.height = m_start->m_height;
    }
    if (probe.Overlaps(endRoom)) {
        m_boundsRect = RectIntExtentions::Intersect(probe, endRoom);
        if (m_connectionType == ConnectionType::Horizontal) {
            m_boundsRect.x = startRoom.x;
            // With chunks 20 wide, a start room at x = 12 and an end room ending at 8, the width
            // is 20 + 8 - 12 = 16: the band covers 12 to 28, and 28 is the end room's 8 in the
            // start chunk's frame.
            m_boundsRect.width = m_start->m_width + endRoom.xMax() - m_boundsRect.x;
        } else {
            m_boundsRect.y = startRoom.y;
            m_boundsRect.height = m_start->m_height + endRoom.yMax() - m_boundsRect.y;
        }
        return;
    }
    const IntRect movedEnd{endRoom.position() + reach, endRoom.size()};
    const auto points = RectIntExtentions::FindClosestPoints(startRoom, movedEnd);
    m_boundsRect = RectIntExtentions::CaclulateRectFromPoints(points[0], points[1]);
    m_boundsRect.setMin(m_boundsRect.min() - IntVec2::one());
    m_boundsRect.setMax(m_boundsRect.max() + IntVec2::one());
    // The earlier type only chose the axis for the tests above; from here on it tells
    // CutConnectionBounds to leave the box alone.
    m_connectionType = ConnectionType::Diagonal;
}

void Connection::CutConnectionBounds(int minConnectionHeight) {
    if (m_connectionType == ConnectionType::Diagonal) {
        return;
    }
    // Growth goes towards the high edge, since x and y stay put. It also keeps the range of the
    // first draw below from being empty.
    m_boundsRect.width = std::max(m_boundsRect.width, minConnectionHeight);
    m_boundsRect.height = std::max(m_boundsRect.height, minConnectionHeight);
    if (m_fullConnection) {
        return;
    }
    const bool acrossX = m_a->m_x == m_b->m_x;
    const int lo = acrossX ? m_boundsRect.xMin() : m_boundsRect.yMin();
    const int hi = acrossX ? m_boundsRect.xMax() : m_boundsRect.yMax();
    // With lo = 4, hi = 12 and a minimum of 3, s falls in 4 to 9 and e in s + 3 to 12.
    const int s = engine::Random::Range(lo, hi - minConnectionHeight + 1);
    const int e = engine::Random::Range(s + minConnectionHeight, hi + 1);
    if (acrossX) {
        m_boundsRect.x = s;
        m_boundsRect.width = e - s;
    } else {
        m_boundsRect.y = s;
        m_boundsRect.height = e - s;
    }
}

std::string_view Connection::TypeName(ConnectionType type) {
    switch (type) {
    case ConnectionType::Horizontal:
        return "Horizontal";
    case ConnectionType::Vertical:
        return "Vertical";
    case ConnectionType::Diagonal:
        return "Diagonal";
    }
    return "?";
}
