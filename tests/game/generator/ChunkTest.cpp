/*
 * Checks which room a chunk gets for its type and how chunk coordinates map to tiles. Seeded or
 * scripted random words go in through PrepareRoom, and the tests read back m_room,
 * m_wireConnection and the number of draws taken. The draw count matters as much as the rectangle,
 * because the steps that follow read the same random stream and would shift with it.
 */
#include "game/generator/Chunk.hpp"

#include "engine/core/Random.hpp"
#include "tests/support/ScriptedRandom.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int W = 20;
constexpr int H = 10;
constexpr int MIN_ROOM_WIDTH = 6;
constexpr int MIN_ROOM_HEIGHT = 4;
constexpr int MIN_CONNECTION = 3;

} // namespace

TEST(Chunk, RoomOfEachTypeAndItsDraws) {
    struct Case {
        ChunkType type;
        int draws; // room draws before the wire point's two
        std::optional<IntRect> room;
    };
    const std::vector<Case> cases = {
        {ChunkType::Normal, 4, std::nullopt},
        {ChunkType::Corridor, 2, std::nullopt},
        {ChunkType::Landing, 0, IntRect{0, 2, W, H - 2}},
        {ChunkType::Zero, 0, IntRect{0, 0, W, H}},
        // y0 = H / 3 = 3, y1 = H - 1 = 9.
        {ChunkType::Entrance, 0, IntRect{2, 3, W - 4, 6}},
        {ChunkType::Exit, 0, IntRect{2, 3, W - 4, 6}},
    };
    for (const Case& c : cases) {
        for (int seed = 0; seed < 50; ++seed) {
            // The chunk sits away from the origin, at grid (2, -1), yet its room must stay within
            // 0..W and 0..H: m_room is relative to the chunk's own corner.
            Chunk chunk(2, -1, W, H, 0, c.type);
            engine::Random::InitState(seed);
            const engine::Random::State before = engine::Random::state();
            chunk.PrepareRoom(MIN_ROOM_WIDTH, MIN_ROOM_HEIGHT, MIN_CONNECTION);
            EXPECT_EQ(ScriptedRandom::DrawsBetween(before, engine::Random::state()), c.draws + 2)
                << ChunkTypeName(c.type);
            const IntRect& room = chunk.m_room;
            if (c.room) {
                EXPECT_EQ(room, *c.room) << ChunkTypeName(c.type);
            }
            EXPECT_GE(room.xMin(), 0);
            EXPECT_GE(room.yMin(), 0);
            EXPECT_LE(room.xMax(), W);
            EXPECT_LE(room.yMax(), H);
            if (c.type == ChunkType::Normal) {
                // A Normal room never touches the chunk's low edges and is at least the minimum size.
                EXPECT_GE(room.xMin(), 1);
                EXPECT_GE(room.yMin(), 1);
                EXPECT_GE(room.width, MIN_ROOM_WIDTH);
                EXPECT_GE(room.height, MIN_ROOM_HEIGHT);
            }
            if (c.type == ChunkType::Corridor) {
                EXPECT_EQ(room.size(), (IntVec2{MIN_CONNECTION, MIN_CONNECTION}));
            }
            const IntRect bounds = chunk.RoomBounds();
            const IntVec2 wire = chunk.m_wireConnection;
            // The range is half-open: xMax and yMax are already the first cells outside the
            // bounds.
            EXPECT_TRUE(wire.x >= bounds.xMin() && wire.x < bounds.xMax() && wire.y >= bounds.yMin() &&
                        wire.y < bounds.yMax());
        }
    }
}

TEST(Chunk, NormalRoomDrawsItsCornersInTheOrderX0Y0X1Y1) {
    Chunk chunk(0, 0, W, H, 0, ChunkType::Normal);
    // x0 = 1 + 13 % 14, y0 = 1 + 5 % 6, then the far corners have one value each.
    ScriptedRandom::NextWords({13, 5, 0, 0});
    chunk.PrepareRoom(MIN_ROOM_WIDTH, MIN_ROOM_HEIGHT, MIN_CONNECTION);
    // The moduli are the free space: 20 - 6 = 14 for x0 and 10 - 4 = 6 for y0. At the highest
    // corner, (14, 6), a room of minimum size just reaches the chunk's far edges. Four zero words
    // give the lowest corner and again the smallest room.
    EXPECT_EQ(chunk.m_room, (IntRect{14, 6, 6, 4}));
    ScriptedRandom::NextWords({0, 0, 0, 0});
    chunk.PrepareRoom(MIN_ROOM_WIDTH, MIN_ROOM_HEIGHT, MIN_CONNECTION);
    EXPECT_EQ(chunk.m_room, (IntRect{1, 1, MIN_ROOM_WIDTH, MIN_ROOM_HEIGHT}));
}

TEST(Chunk, PositionsAreInTiles) {
    const Chunk chunk(-2, 3, W, H, 1, ChunkType::Zero);
    // Grid (-2, 3) times the 20 by 10 chunk size gives the corner (-40, 30); a local rectangle
    // moves by that corner and keeps its size.
    EXPECT_EQ(chunk.Position(), (IntVec2{-40, 30}));
    EXPECT_EQ(chunk.ChunkBounds(), (IntRect{-40, 30, W, H}));
    EXPECT_EQ(chunk.Center(), (engine::Vector2{-30.0f, 35.0f}));
    EXPECT_EQ(chunk.ConvertChunkRectToPosition({1, 2, 3, 4}), (IntRect{-39, 32, 3, 4}));
}
