/*
 * Checks the passage between the rooms of two neighbouring chunks. PrepareConnection orders the
 * two chunks, classifies the passage as horizontal, vertical or diagonal and sets m_boundsRect;
 * CutConnectionBounds then adjusts that rectangle, so it has to run second. m_boundsRect is
 * relative to the start chunk, which is the left or the lower one, while Position gives level
 * coordinates.
 */
#include "game/generator/Connection.hpp"

#include "engine/core/Random.hpp"

#include <gtest/gtest.h>

namespace {

constexpr int GRID_W = 20;
constexpr int GRID_H = 10;

Chunk MakeChunk(int x, int y, IntRect room) {
    Chunk chunk(x, y, GRID_W, GRID_H, 0, ChunkType::Normal);
    // The room is set directly instead of through PrepareRoom, so the figures below need no random
    // draw.
    chunk.m_room = room;
    return chunk;
}

IntRect Passage(Chunk& a, Chunk& b) {
    Connection connection(a, b, 0, true);
    connection.PrepareConnection();
    return connection.m_boundsRect;
}

} // namespace

TEST(Connection, PassageOfRoomsThatOverlapLocallySpansTheSharedCells) {
    Chunk left = MakeChunk(0, 0, {1, 2, 4, 6});
    Chunk right = MakeChunk(1, 0, {3, 4, 5, 6});
    // Either way round, the left chunk is the start.
    for (const bool leftFirst : {true, false}) {
        Connection connection(leftFirst ? left : right, leftFirst ? right : left, 0, true);
        connection.PrepareConnection();
        EXPECT_EQ(connection.m_start, &left);
        EXPECT_EQ(connection.m_end, &right);
        EXPECT_EQ(connection.m_connectionType, Connection::ConnectionType::Horizontal);
        // Locally the rooms share x 3..5 and rows 4..8. The passage starts at x 3 of the left
        // chunk and ends at x 5 of the right one, 25 from the left chunk's corner, so its width is
        // 25 - 3 = 22.
        EXPECT_EQ(connection.m_boundsRect, (IntRect{3, 4, GRID_W + 2, 4}));
        EXPECT_EQ(connection.ConnectionBounds(), (IntRect{3, 4, GRID_W + 2, 4}));
    }
    Chunk lower = MakeChunk(0, -1, {2, 2, 5, 5});
    Chunk upper = MakeChunk(0, 0, {4, 1, 6, 6});
    Connection vertical(upper, lower, 0, true);
    vertical.PrepareConnection();
    EXPECT_EQ(vertical.m_start, &lower);
    EXPECT_EQ(vertical.m_connectionType, Connection::ConnectionType::Vertical);
    EXPECT_EQ(vertical.m_boundsRect, (IntRect{4, 2, 3, 5 + GRID_H}));
    // The start chunk lies at y -10, so the local corner (4, 2) becomes (4, -8) in the level.
    EXPECT_EQ(vertical.Position(), (IntVec2{4, 2 - GRID_H}));
}

TEST(Connection, RoomsSharingRowsOnlyGetAStraightBandFromTheStartRoomToTheEndRoom) {
    Chunk left = MakeChunk(0, 0, {1, 1, 3, 4});
    Chunk right = MakeChunk(1, 0, {10, 3, 5, 5});
    // Rows 3..5 are shared but no columns are, so the band runs from the start room's near edge, x
    // 1, to the end room's far edge, 20 + 15 = 35.
    EXPECT_EQ(Passage(left, right), (IntRect{1, 3, GRID_W + 14, 2}));
    Chunk lower = MakeChunk(3, 0, {1, 1, 3, 3});
    Chunk upper = MakeChunk(3, 1, {2, 6, 5, 3});
    EXPECT_EQ(Passage(upper, lower), (IntRect{2, 1, 2, GRID_H + 8}));
}

TEST(Connection, RoomsSharingNoRowsGetADiagonalBoxBetweenTheirNearestCorners) {
    Chunk left = MakeChunk(0, 0, {1, 1, 3, 3});
    Chunk right = MakeChunk(1, 0, {5, 6, 3, 3});
    Connection connection(left, right, 0, false);
    connection.PrepareConnection();
    EXPECT_EQ(connection.m_connectionType, Connection::ConnectionType::Diagonal);
    // Corners (4, 4) and (5 + GRID_W, 6) span (4, 4, GRID_W + 1, 2), grown by one on every side.
    EXPECT_EQ(connection.m_boundsRect, (IntRect{3, 3, GRID_W + 3, 4}));
    // The stream state is compared too, because cutting a diagonal box must take no draw at all.
    const engine::Random::State before = engine::Random::state();
    connection.CutConnectionBounds(3);
    EXPECT_EQ(connection.m_boundsRect, (IntRect{3, 3, GRID_W + 3, 4}));
    EXPECT_EQ(engine::Random::state(), before);
}

TEST(Connection, CutWidensToTheMinimumAndNarrowsAcrossTheBand) {
    Chunk left = MakeChunk(0, 0, {1, 2, 4, 6});
    Chunk right = MakeChunk(1, 0, {3, 6, 5, 2});
    // Passage (3, 6, GRID_W + 2, 2): narrower than 3, so it is widened to rows 6..8 and has one cut left.
    Connection narrow(left, right, 0, false);
    narrow.PrepareConnection();
    ASSERT_EQ(narrow.m_boundsRect, (IntRect{3, 6, GRID_W + 2, 2}));
    engine::Random::InitState(4);
    narrow.CutConnectionBounds(3);
    EXPECT_EQ(narrow.m_boundsRect, (IntRect{3, 6, GRID_W + 2, 3}));

    Chunk tall = MakeChunk(1, 0, {3, 1, 5, 9});
    for (int seed = 0; seed < 100; ++seed) {
        Connection connection(left, tall, 0, false);
        connection.PrepareConnection();
        // The shared rows are 2..8, so the passage starts 6 high. A cut may trim it down to 3,
        // along y only and within the original rows.
        const IntRect full = connection.m_boundsRect;
        engine::Random::InitState(seed);
        connection.CutConnectionBounds(3);
        const IntRect& cut = connection.m_boundsRect;
        EXPECT_EQ(cut.x, full.x);
        EXPECT_EQ(cut.width, full.width);
        EXPECT_GE(cut.height, 3);
        EXPECT_GE(cut.yMin(), full.yMin());
        EXPECT_LE(cut.yMax(), full.yMax());
    }
    // A full passage keeps its width.
    Connection wide(left, tall, 0, true);
    wide.PrepareConnection();
    const IntRect before = wide.m_boundsRect;
    wide.CutConnectionBounds(3);
    EXPECT_EQ(wide.m_boundsRect, before);
}
