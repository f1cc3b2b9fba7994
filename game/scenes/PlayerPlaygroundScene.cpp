// A tile-layer map for trying the player's movement: a floor with steps, a ledge three tiles up, a
// higher one that takes a double jump, a gap to clear from a ledge's edge (where the grace time after
// leaving the ground helps), a shaft three tiles wide to climb by wall jumps, and a ceiling over all,
// in the playgrounds' frame (hills behind, the scene's effects, the play camera, the touch controls).

#include "engine/core/Scene.hpp"
#include "game/scenes/PlaygroundLevel.hpp"
#include "game/scenes/SceneBuilders.hpp"

#include <array>
#include <string_view>

namespace {

// '#' solid ground, 'b' bricks behind the play area.
constexpr std::array<std::string_view, 23> PLAYER_PLAYGROUND_MAP = {
    "########################################", // 18 ceiling
    "#......................................#", // 17
    "#......................................#", // 16
    "#......................................#", // 15
    "#...............................#......#", // 14
    "#...............................#bbb####", // 13 top of the shaft
    "#...............................#bbb####", // 12
    "#...............................#bbb####", // 11
    "#...............................#bbb####", // 10
    "#...............#####....####...#bbb####", //  9 high ledge, gap, platform
    "#...............#####...........#bbb####", //  8
    "#...............#####...........#bbb####", //  7
    "#...............#####.......#...#bbb####", //  6
    "#...............#####.......#...#bbb####", //  5
    "#...............#####.......#...#bbb####", //  4
    "#.......#####...#####.......##..#bbb####", //  3 ledge three tiles up
    "#.......#####...#####.......##...bbb####", //  2
    "#....##.#####...#####.......###..bbb####", //  1 steps
    "########################################", //  0 floor
    "########################################", // -1
    "########################################", // -2
    "########################################", // -3
    "########################################", // -4
};

} // namespace

void BuildPlayerPlayground(engine::Scene& /*scene*/) {
    BuildPlaygroundLevel({PLAYER_PLAYGROUND_MAP, 4, {20.0f, 7.5f, 40.0f, 23.0f}, {2.5f, 1.7f}});
}
