/*
 * Tests how the generator lays chunks on a grid and links them. Generate puts the entrance at (0,
 * 0) and runs a main line to the exit; GenerateLine places one chunk per step on a side picked by
 * weight, and TryConnect adds further links to neighbours. Some tests call these steps directly on
 * chunks set up by hand, others run Generate over many seeds and check rules that must hold for
 * every layout. The random stream is shared, so drawn results repeat only after it is seeded or
 * scripted.
 */
#include "game/generator/Generator.hpp"

#include "engine/core/Random.hpp"
#include "tests/support/ScriptedRandom.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int W = 20;
constexpr int H = 12;

// A Generator with fixed settings, so the tests do not depend on loaded content. A test changes
// single fields before it generates.
struct Layout : Generator {
    Layout() {
        m_layout.m_chunkWidth = W;
        m_layout.m_chunkHeight = H;
        m_layout.m_minRoomWidth = 6;
        m_layout.m_minRoomHeight = 5;
        m_layout.m_minConnectionHeight = 3;
        m_layout.m_maxVerticalChunks = 1;
        m_layout.m_chunkTypeProbabilities = {{ChunkType::Normal, 3.0f},
                                             {ChunkType::Corridor, 1.0f},
                                             {ChunkType::Landing, 1.0f},
                                             {ChunkType::Zero, 0.5f}};
        m_mainLine = {{4, 9}, 0.3f, 0.5f, 0.4f, 0.5f};
        m_subLine = {{2, 5}, 0.3f, 0.3f, 0.0f, 0.5f};
    }

    std::vector<IntVec2> Cells() const {
        std::vector<IntVec2> cells;
        // Values() lists chunks in the order they were added, so the cells also show the order of
        // a line's steps.
        for (const Chunk* const chunk : m_chunks.Values()) {
            cells.push_back({chunk->m_x, chunk->m_y});
        }
        return cells;
    }
};

bool IsVertical(const Connection& connection) {
    return connection.m_a->m_x == connection.m_b->m_x;
}

// The connection a line made when it placed `chunk`: the first one from it.
const Connection* LineConnection(const Generator& layout, const Chunk& chunk) {
    // Relies on m_connections keeping creation order, with a chunk's line link ahead of its extra
    // links. Null means that no connection starts at this chunk.
    for (const auto& connection : layout.m_connections) {
        if (connection->m_a == &chunk) {
            return connection.get();
        }
    }
    return nullptr;
}

} // namespace

TEST(GeneratorProbability, WeightsFollowTheDirection) {
    // The expected weights fit (1 + dot) / 2 of each side with the direction: 1 ahead, 0.5 across,
    // 0 behind. Normal gives the same spread for the direction turned a quarter to the left, so
    // here Up takes the 1.
    const auto right = Generator::Probability::Calculate({1.0f, 0.0f});
    EXPECT_EQ(right.m_up, 0.5f);
    EXPECT_EQ(right.m_right, 1.0f);
    EXPECT_EQ(right.m_down, 0.5f);
    EXPECT_EQ(right.m_left, 0.0f);
    const auto across = Generator::Probability::Normal({1.0f, 0.0f});
    EXPECT_EQ(across.m_up, 1.0f);
    EXPECT_EQ(across.m_right, 0.5f);
    EXPECT_EQ(across.m_down, 0.0f);
    EXPECT_EQ(across.m_left, 0.5f);
}

TEST(GeneratorProbability, SidePickSkipsIgnoredAndWeightlessSidesAndAlwaysDraws) {
    const Generator::Probability prob{1.0f, 1.0f, 0.0f, 2.0f};
    struct Case {
        std::vector<Side> ignore;
        float draw;
        Side expected;
    };
    // With nothing ignored the weights add up to 4, so the running shares are 0.25, 0.5, 0.5 and 1
    // for Up, Right, Down and Left: 0.3 falls to Right and 0.6 to Left. Ignored sides drop out of
    // the total, and a side may be listed twice.
    const std::vector<Case> cases = {
        {{}, 0.2f, Side::Up},
        {{}, 0.3f, Side::Right},
        {{}, 0.6f, Side::Left},
        {{Side::Up, Side::Up}, 0.0f, Side::Right},
        {{Side::Right}, 0.0f, Side::Up},
        // Down weighs 0: a draw of 0 must not pick it.
        {{Side::Up, Side::Right}, 0.0f, Side::Left},
        {{Side::Up, Side::Right, Side::Left}, 0.5f, Side::None},
        {{Side::Up, Side::Right, Side::Down, Side::Left}, 0.5f, Side::None},
    };
    for (const Case& c : cases) {
        // The 0.99 is a marker. It has to be the next value after the pick, even when the pick is
        // None, which fails if the pick took no draw or more than one.
        ScriptedRandom::NextValues({c.draw, 0.99f});
        EXPECT_EQ(prob.GetRandomSide(c.ignore), c.expected) << "draw " << c.draw;
        EXPECT_EQ(engine::Random::value(), 0.99f) << "one draw per pick";
    }
}

TEST(Generator, VerticalStepsBeyondTheLimitAreForcedSidewaysAndOnlyThatResetsTheCount) {
    // Up is nearly certain whenever it is free; the chunk placed at (0, 2) blocks it once, so the line
    // takes a horizontal step there by choice. A horizontal step does not reset the count: with a limit
    // of 2, Up, Right, Up is followed by a forced Right, and then the count starts again.
    Layout layout;
    layout.m_layout.m_maxVerticalChunks = 2;
    Chunk first(0, 0, W, H, 0, ChunkType::Normal);
    Chunk blocker(0, 2, W, H, 0, ChunkType::Normal);
    // The grid takes plain pointers to chunks on the stack, so these must stay alive for as long
    // as the layout is used.
    layout.m_chunks.Set(0, 0, &first);
    layout.m_chunks.Set(0, 2, &blocker);
    // Right keeps a tiny weight because a line ends when its free sides weigh 0 together; with 0
    // here it would stop below the blocker.
    const Generator::Probability upwards{1.0f, 1e-6f, 0.0f, 0.0f};
    engine::Random::InitState(1);
    layout.GenerateLine(first, 7, 1, 0.0f, 0.0f, 0.0f, upwards, false);
    // Length 7 counts the start, so six cells follow the two set by hand. (0, 1) brings the count
    // to 1, and the chosen step to (1, 1) leaves it there. (1, 2) makes it 2, the limit, so (2, 2)
    // is forced and resets it, which allows the two Ups at the end.
    EXPECT_EQ(layout.Cells(),
              (std::vector<IntVec2>{{0, 0}, {0, 2}, {0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {2, 4}}));

    for (const int limit : {0, 1}) {
        Layout line;
        line.m_layout.m_maxVerticalChunks = limit;
        Chunk start(0, 0, W, H, 0, ChunkType::Normal);
        line.m_chunks.Set(0, 0, &start);
        engine::Random::InitState(2);
        line.GenerateLine(start, 5, 1, 0.0f, 0.0f, 0.0f, upwards, false);
        // Limit 0 rules out Up altogether; limit 1 forces a sideways step after each Up, which
        // makes a staircase.
        const std::vector<IntVec2> expected =
            limit == 0 ? std::vector<IntVec2>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}
                       : std::vector<IntVec2>{{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}};
        EXPECT_EQ(line.Cells(), expected) << "limit " << limit;
    }
}

TEST(Generator, AWalledInLineEndsAtItsLastChunk) {
    Layout layout;
    Chunk first(0, 0, W, H, 0, ChunkType::Normal);
    layout.m_chunks.Set(0, 0, &first);
    // Only Left weighs anything and its cell is taken: the free sides weigh 0 together, so the line ends
    // before its first step.
    Chunk left(-1, 0, W, H, 0, ChunkType::Normal);
    layout.m_chunks.Set(-1, 0, &left);
    const Generator::Probability leftOnly{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Random::InitState(3);
    // The return value is the line's last chunk, which is the start itself when no step could be
    // taken.
    EXPECT_EQ(layout.GenerateLine(first, 5, 1, 0.0f, 0.0f, 0.0f, leftOnly, false), &first);
    EXPECT_TRUE(layout.m_connections.empty());
}

TEST(Generator, EntranceAndExitTakeExtraLinksOnlyFromTheSide) {
    Layout layout;
    Chunk entrance(0, 0, W, H, 0, ChunkType::Entrance);
    Chunk exit(3, 0, W, H, 0, ChunkType::Exit);
    Chunk aboveEntrance(0, 1, W, H, 1, ChunkType::Normal);
    Chunk besideEntrance(1, 0, W, H, 0, ChunkType::Normal);
    Chunk aboveExit(3, 1, W, H, 1, ChunkType::Normal);
    for (Chunk* const chunk : {&entrance, &exit, &aboveEntrance, &besideEntrance, &aboveExit}) {
        layout.m_chunks.Set(chunk->m_x, chunk->m_y, chunk);
    }
    layout.m_startChunk = &entrance;
    layout.m_endChunk = &exit;
    // A chance of 1 means that a missing link comes from the rule and not from luck. The link made
    // from the side further down shows that TryConnect does reach the entrance when it may.
    layout.TryConnect(aboveEntrance, 1.0f, 1, false);
    layout.TryConnect(aboveExit, 1.0f, 1, false);
    EXPECT_EQ(layout.FindConnection(aboveEntrance, entrance), nullptr);
    EXPECT_EQ(layout.FindConnection(aboveExit, exit), nullptr);
    ScriptedRandom::NextValues({0.5f});
    layout.TryConnect(besideEntrance, 1.0f, 0, false);
    EXPECT_NE(layout.FindConnection(entrance, besideEntrance), nullptr);
    // The main line's last chunk is not the exit yet when it links; `sideOnly` keeps it to the side.
    Layout last;
    // This chunk is of type Normal and m_endChunk is not set to it, so only the last argument of
    // TryConnect can rule out the chunk above.
    Chunk end(0, 0, W, H, 0, ChunkType::Normal);
    Chunk above(0, 1, W, H, 1, ChunkType::Normal);
    Chunk beside(1, 0, W, H, 1, ChunkType::Normal);
    for (Chunk* const chunk : {&end, &above, &beside}) {
        last.m_chunks.Set(chunk->m_x, chunk->m_y, chunk);
    }
    ScriptedRandom::NextValues({0.5f, 0.5f});
    last.TryConnect(end, 1.0f, 0, true);
    EXPECT_EQ(last.FindConnection(end, above), nullptr);
    EXPECT_NE(last.FindConnection(end, beside), nullptr);
}

TEST(Generator, LayoutsKeepTheirLinkRulesOverManySeeds) {
    Layout layout;
    for (int seed = 0; seed < 300; ++seed) {
        engine::Random::InitState(seed);
        layout.Generate();
        ASSERT_EQ(layout.m_chunks.Get(0, 0), layout.m_startChunk);
        EXPECT_EQ(layout.m_startChunk->m_chunkType, ChunkType::Entrance);
        EXPECT_EQ(layout.m_endChunk->m_chunkType, ChunkType::Exit);
        // The main line leaves the entrance sideways.
        const Chunk* const second = layout.m_chunks.Values()[1];
        // Index 1 is the first chunk placed after the entrance. It can be read because the main
        // line asks for at least 4 chunks.
        EXPECT_EQ(second->m_y, 0);
        EXPECT_EQ(std::abs(second->m_x), 1);
        for (const auto& connection : layout.m_connections) {
            const int dx = std::abs(connection->m_a->m_x - connection->m_b->m_x);
            const int dy = std::abs(connection->m_a->m_y - connection->m_b->m_y);
            EXPECT_EQ(dx + dy, 1) << "connections link neighbours";
            const bool touchesEntrance =
                connection->m_a == layout.m_startChunk || connection->m_b == layout.m_startChunk;
            EXPECT_FALSE(touchesEntrance && IsVertical(*connection)) << "seed " << seed;
            // Only the exit's own line link may be vertical, when the main line was walled in early.
            const bool touchesExit =
                connection->m_a == layout.m_endChunk || connection->m_b == layout.m_endChunk;
            if (touchesExit && connection.get() != LineConnection(layout, *layout.m_endChunk)) {
                EXPECT_FALSE(IsVertical(*connection)) << "seed " << seed;
            }
        }
    }
}

TEST(Generator, WithoutVerticalStepsEveryLineRunsSideways) {
    Layout layout;
    layout.m_layout.m_maxVerticalChunks = 0;
    for (int seed = 0; seed < 100; ++seed) {
        engine::Random::InitState(seed);
        layout.Generate();
        for (const Chunk* const chunk : layout.m_chunks.Values()) {
            // Only line links are checked, since the limit governs a line's steps and not the
            // extra links between neighbours. Chunks that start no connection are skipped.
            if (const Connection* const line = LineConnection(layout, *chunk)) {
                EXPECT_FALSE(IsVertical(*line)) << "seed " << seed;
            }
        }
    }
}

TEST(Generator, AMainLineShorterThanTwoLeavesTheEntranceAsTheExit) {
    Layout layout;
    layout.m_mainLine.m_lengthRange = {1, 2};
    engine::Random::InitState(5);
    layout.Generate();
    EXPECT_EQ(layout.m_chunks.count(), 1);
    EXPECT_EQ(layout.m_startChunk, layout.m_endChunk);
    // The single chunk is both ends of the line, and the exit type is the one that remains on it.
    EXPECT_EQ(layout.m_endChunk->m_chunkType, ChunkType::Exit);
    EXPECT_TRUE(layout.m_connections.empty());
}

TEST(Generator, ALayoutDoesNotDependOnTheLayoutBuiltBeforeIt) {
    Layout fresh;
    engine::Random::InitState(77);
    fresh.Generate();
    Layout reused;
    // Another seed first fills the generator with a different layout, which the second Generate
    // has to drop completely.
    engine::Random::InitState(76);
    reused.Generate();
    engine::Random::InitState(77);
    reused.Generate();
    EXPECT_EQ(reused.Cells(), fresh.Cells());
    // Stops on a mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(reused.m_connections.size(), fresh.m_connections.size());
    for (std::size_t i = 0; i < fresh.m_connections.size(); ++i) {
        EXPECT_EQ(reused.m_connections[i]->ConnectionBounds(), fresh.m_connections[i]->ConnectionBounds());
    }
}

TEST(Generator, AChunkTypePickOfNothingGivesNormal) {
    const std::vector<ChunkTypeProbability> none = {{ChunkType::Corridor, 0.0f}, {ChunkType::Landing, 0.0f}};
    // No weight is above 0, so Normal is returned although the list does not contain it. The draw
    // is still taken, as the 0.99 read next shows.
    ScriptedRandom::NextValues({0.0f, 0.99f});
    EXPECT_EQ(Generator::GetRandomChunkType(none), ChunkType::Normal);
    EXPECT_EQ(engine::Random::value(), 0.99f);
    const std::vector<ChunkTypeProbability> some = {{ChunkType::Corridor, 0.0f}, {ChunkType::Landing, 1.0f}};
    ScriptedRandom::NextValues({0.0f});
    EXPECT_EQ(Generator::GetRandomChunkType(some), ChunkType::Landing);
}
