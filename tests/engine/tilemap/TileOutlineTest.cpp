#include "engine/tilemap/TileOutline.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

namespace engine {
namespace {

// The cells marked '#', top row first, the bottom-left character at (0, 0).
std::vector<TileCoord> Cells(std::initializer_list<const char*> rows) {
    std::vector<TileCoord> cells;
    int y = static_cast<int>(rows.size()) - 1;
    for (const char* row : rows) {
        for (int x = 0; row[x] != '\0'; ++x) {
            if (row[x] == '#') {
                cells.push_back({x, y});
            }
        }
        --y;
    }
    return cells;
}

// Twice the signed area: positive for a counter-clockwise loop.
float Area2(const TileOutline::Loop& loop) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vector2 a = loop[i];
        const Vector2 b = loop[(i + 1) % loop.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

// Checks what a collider outline must be: every unit step of every segment separates a solid cell
// (on the left) from an open one, no boundary step is missing or doubled, and no corner sits in the
// middle of a straight run.
void ExpectExactOutline(const std::vector<TileCoord>& cells, const std::vector<TileOutline::Loop>& loops) {
    const std::set<TileCoord> solid(cells.begin(), cells.end());
    const auto isSolid = [&](int x, int y) { return solid.contains({x, y}); };
    std::map<std::tuple<int, int, int, int>, int> steps;
    for (const TileOutline::Loop& loop : loops) {
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const Vector2 a = loop[i];
            const Vector2 b = loop[(i + 1) % loop.size()];
            const Vector2 next = loop[(i + 2) % loop.size()];
            const Vector2 along = b - a;
            const Vector2 then = next - b;
            EXPECT_NE(along.x * then.y - along.y * then.x, 0.0f)
                << "a corner in a straight run at " << b.x << ", " << b.y;
            ASSERT_TRUE(along.x == 0.0f || along.y == 0.0f) << "segments run along cell borders";
            const int length = static_cast<int>(std::fabs(along.x + along.y));
            const int dx = static_cast<int>(along.x) / length;
            const int dy = static_cast<int>(along.y) / length;
            for (int step = 0; step < length; ++step) {
                const int x = static_cast<int>(a.x) + dx * step;
                const int y = static_cast<int>(a.y) + dy * step;
                // The cells left and right of the unit step from (x, y) in direction (dx, dy).
                const int leftX = x + (dx < 0 || dy > 0 ? -1 : 0);
                const int leftY = y + (dy < 0 || dx < 0 ? -1 : 0);
                const int rightX = x + (dx < 0 || dy < 0 ? -1 : 0);
                const int rightY = y + (dx > 0 || dy < 0 ? -1 : 0);
                EXPECT_TRUE(isSolid(leftX, leftY)) << "step from " << x << ", " << y;
                EXPECT_FALSE(isSolid(rightX, rightY)) << "internal edge at " << x << ", " << y;
                ++steps[{x, y, dx, dy}];
            }
        }
    }
    int boundary = 0;
    for (const TileCoord cell : solid) {
        boundary += !isSolid(cell.x - 1, cell.y) + !isSolid(cell.x + 1, cell.y) +
                    !isSolid(cell.x, cell.y - 1) + !isSolid(cell.x, cell.y + 1);
    }
    EXPECT_EQ(static_cast<int>(steps.size()), boundary);
    for (const auto& [step, count] : steps) {
        EXPECT_EQ(count, 1);
    }
}

TEST(TileOutline, LShapeIsOneLoopOfSixCorners) {
    const auto cells = Cells({
        "#..",
        "#..",
        "###",
    });
    const auto loops = TileOutline::Trace(cells);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0], (TileOutline::Loop{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}));
    EXPECT_GT(Area2(loops[0]), 0.0f);
    ExpectExactOutline(cells, loops);
}

TEST(TileOutline, RingGivesAnOuterLoopAndAClockwiseHoleLoop) {
    const auto cells = Cells({
        "####",
        "#..#",
        "#..#",
        "####",
    });
    const auto loops = TileOutline::Trace(cells);
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_EQ(loops[0], (TileOutline::Loop{{0, 0}, {4, 0}, {4, 4}, {0, 4}}));
    EXPECT_EQ(loops[1].size(), 4u);
    EXPECT_FLOAT_EQ(Area2(loops[0]), 32.0f);
    EXPECT_FLOAT_EQ(Area2(loops[1]), -8.0f); // the 2x2 hole, clockwise
    ExpectExactOutline(cells, loops);
}

TEST(TileOutline, CellsTouchingAtACornerGetSeparateLoops) {
    const auto cells = Cells({
        ".#",
        "#.",
    });
    const auto loops = TileOutline::Trace(cells);
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_EQ(loops[0].size(), 4u);
    EXPECT_EQ(loops[1].size(), 4u);
    ExpectExactOutline(cells, loops);
}

TEST(TileOutline, IrregularTerrainHasNoInternalEdges) {
    const auto cells = Cells({
        "......##.....#",
        ".###..##..#.##",
        ".#.#.####.####",
        ".###.#..#.#..#",
        "#####.#####.##",
        "##############",
    });
    const auto loops = TileOutline::Trace(cells);
    ExpectExactOutline(cells, loops);
    const auto again = TileOutline::Trace(std::vector<TileCoord>(cells.rbegin(), cells.rend()));
    EXPECT_EQ(again, loops); // the same loops whatever order the cells come in
}

TEST(TileOutline, NoCellsNoLoops) {
    EXPECT_TRUE(TileOutline::Trace(std::vector<TileCoord>{}).empty());
    EXPECT_TRUE(
        TileOutline::Trace(TileOutline::SolidChunks{{{3, -2}, {}}}).empty()); // a chunk without solid cells
}

} // namespace
} // namespace engine
