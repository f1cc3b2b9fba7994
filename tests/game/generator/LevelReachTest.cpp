/*
 * Checks which exits the movement search can get to, using levels drawn as text. A drawing is
 * turned into a grid of solid, exit and hazard cells plus a separate list of start cells, and the
 * search runs on both with its default settings. The cases set moves the player has, such as
 * jumps, double jumps and wall jumps, against distances and walls that must stop them. A change to
 * the movement settings or the search can therefore break a case in either direction.
 */
#include "game/generator/LevelReach.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A level drawn as text, top row first, the bottom row at y = 0: '#' solid, 'S' the start, 'E' the
// exit, '^' a hazard, anything else air, as is all around the drawing.
struct Drawn {
    // The grid receives flags for solid, exit and hazard cells only. Starts are kept beside it
    // because Search takes them as an argument.
    ReachGrid grid;
    std::vector<IntVec2> starts;

    // The width comes from the first row, so a drawing needs at least one row and its rows should
    // be equally long.
    explicit Drawn(const std::vector<std::string>& rows)
        : grid({0, 0, static_cast<int>(rows.front().size()), static_cast<int>(rows.size())}) {
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // Rows are listed from the top while y grows upwards: in a drawing of six rows, row 0
            // becomes y = 5 and row 5 becomes y = 0.
            const int y = static_cast<int>(rows.size() - 1 - row);
            for (std::size_t column = 0; column < rows[row].size(); ++column) {
                const int x = static_cast<int>(column);
                switch (rows[row][column]) {
                case '#':
                    grid.Add(x, y, ReachGrid::SOLID);
                    break;
                case 'E':
                    grid.Add(x, y, ReachGrid::EXIT);
                    break;
                case '^':
                    grid.Add(x, y, ReachGrid::HAZARD);
                    break;
                case 'S':
                    // A start adds no flag, so its cell is plain air to the search. Several 'S'
                    // cells would give several starts.
                    starts.push_back({x, y});
                    break;
                default:
                    break;
                }
            }
        }
    }

    // Each call builds a new search over the grid, so no state is carried from one call to the
    // next.
    bool Reached() const { return LevelReach(grid, {}).Search(starts).m_reached; }
};

} // namespace

// Heights are counted from the cell of the start to the cell of the exit. In the first case the
// start is at y = 1 and the exit at y = 4, above ledge tiles whose top row is y = 3, which makes
// three tiles up. Drawings that must fail matter as much as the others, since a search that is too
// generous would pass every reachable case.
TEST(LevelReach, FindsTheMovesThePlayerHasAndNoMore) {
    struct Case {
        const char* what;
        std::vector<std::string> level;
        bool reached;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"a ledge three tiles up, by a jump",
         {"..............",
          "..........E...",
          "..........####",
          "..........####",
          "..S.......####",
          "##############"},
         true},
        {"a ledge six tiles up, by a double jump",
         {"..............",
          "..........E...",
          "..........####",
          "..........####",
          "..........####",
          "..........####",
          "..........####",
          "..S.......####",
          "##############"},
         true},
        // A double jump brings the head against the side of a ledge nine up, and a wall jump goes on
        // from there; twelve up it is out of reach.
        {"a ledge twelve tiles up on its own in the open, out of reach",
         {"....................",
          "..........E.........",
          "........#####.......",
          "....................",
          "....................",
          "....................",
          "....................",
          "....................",
          "....................",
          "....................",
          "....................",
          "....................",
          "....................",
          "..S.................",
          "####################"},
         false},
        {"the top of a pillar as high, climbed by wall jumps",
         {"....................",
          "...........E........",
          "..........###.......",
          "..........###.......",
          "..........###.......",
          "..........###.......",
          "..........###.......",
          "..........###.......",
          "..........###.......",
          "..........###.......",
          "..........###.......",
          "..........###.......",
          "..S.......###.......",
          "####################"},
         true},
        {"a gap of four cells, jumped",
         {"..................",
          "..S..........E....",
          "########....######",
          "########....######"},
         true},
        {"a pit of hazards eleven cells wide, too wide even for a double jump",
         {"........................",
          "..S..................E..",
          "######^^^^^^^^^^^#######",
          "########################"},
         false},
        {"an exit walled off",
         {"###############",
          "#.........#...#",
          "#.........#...#",
          "#.S.......#.E.#",
          "###############"},
         false},
        {"a hole one cell wide in a ceiling, jumped through",
         {"...E....",
          "........",
          "###.####",
          "........",
          "...S....",
          "########"},
         true},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The case's description is printed on failure, as the drawing itself isn't.
        EXPECT_EQ(Drawn(c.level).Reached(), c.reached) << c.what;
    }
}

TEST(LevelReach, WithoutStartsNothingIsReached) {
    // The level has an exit and a floor, so the missing start is the reason that nothing is found.
    Drawn level({"E..", "###"});
    level.starts.clear();
    const LevelReach::Result result = LevelReach(level.grid, {}).Search(level.starts);
    EXPECT_FALSE(result.m_reached);
    // With nothing to begin from, the search must not count a single explored state.
    EXPECT_EQ(result.m_explored, 0);
}
