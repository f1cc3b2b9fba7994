// A playground for the enemies, in the playgrounds' frame: a long floor under a high ceiling cut into
// bays by walls two tiles high, the start in the first and one enemy of each kind in each of the
// others (a frog with a step to leap, a runner, a hover shooter, a trap, a laser gate and a rhythm
// laser in a low passage, a turret looking back at the way in, an active turret and a missile
// launcher), so each can be met by hand and by script. A player that dies here is made again at the
// start two seconds later, on the device it belongs to.

#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"
#include "game/enemies/EnemyTemplates.hpp"
#include "game/levels/Respawner.hpp"
#include "game/scenes/PlaygroundLevel.hpp"
#include "game/scenes/SceneBuilders.hpp"

#include <array>
#include <string_view>

namespace {

// '#' solid ground; the floor's top is y = 1. The bays are 11 tiles wide, from x = 10 + 12 i; the laser
// gate's and the laser's share a passage three tiles high under a wall, too low to jump the beams.
// clang-format off
constexpr std::array<std::string_view, 19> ENEMY_PLAYGROUND_MAP = {
    "########################################################################################################################", // 14 ceiling
    "#.......................................................##.............................................................#", // 13
    "#.......................................................##.............................................................#", // 12
    "#.......................................................##.............................................................#", // 11
    "#.......................................................##.............................................................#", // 10
    "#.......................................................##.............................................................#", //  9
    "#.......................................................##.............................................................#", //  8
    "#.......................................................##.............................................................#", //  7
    "#.......................................................##.............................................................#", //  6
    "#.......................................................##.............................................................#", //  5
    "#........................................................######################........................................#", //  4
    "#......................................................................................................................#", //  3
    "#........#...........#...........#...........#...................................#...........#...........#...........#.#", //  2
    "#........#.......##..#...........#...........#...................................#...........#...........#...........#.#", //  1
    "########################################################################################################################", //  0 floor
    "########################################################################################################################", // -1
    "########################################################################################################################", // -2
    "########################################################################################################################", // -3
    "########################################################################################################################", // -4
};
// clang-format on

constexpr float BAY_FLOOR = 1.0f;
constexpr float FIRST_BAY = 10.0f;
constexpr float BAY_STEP = 12.0f;

struct EnemyPlacement {
    std::string_view templateName;
    // From the bay's left edge, world units.
    float x;
    // Height of the object's origin above the floor, world units: the middle of the tile it stands
    // in, as a level's tile would carry it, or higher for a flyer.
    float lift;
    // Facing left, towards the way in.
    bool mirrored = false;
};

// One a bay, in the order of ENEMY_TEMPLATES.
constexpr std::array<EnemyPlacement, 9> ENEMIES = {{
    {FROG_TEMPLATE, 4.5f, 0.5f},
    {RUNNER_TEMPLATE, 6.5f, 0.5f},
    {HOVER_SHOOTER_TEMPLATE, 9.5f, 1.3f, true},
    {TRAP_TEMPLATE, 6.5f, 0.5f},
    {LASER_GATE_TEMPLATE, 5.5f, 0.5f},
    {LASER_TEMPLATE, 5.5f, 0.5f},
    {TURRET_TEMPLATE, 9.5f, 0.5f, true},
    {ACTIVE_TURRET_TEMPLATE, 6.5f, 0.5f},
    {MISSILE_LAUNCHER_TEMPLATE, 7.5f, 0.5f},
}};

} // namespace

void BuildEnemyPlayground(engine::Scene& /*scene*/) {
    BuildPlaygroundLevel({ENEMY_PLAYGROUND_MAP, 4, {60.0f, 5.0f, 120.0f, 19.0f}, {2.5f, 1.7f}});
    for (std::size_t bay = 0; bay < ENEMIES.size(); ++bay) {
        const EnemyPlacement& placed = ENEMIES[bay];
        const float x = FIRST_BAY + BAY_STEP * static_cast<float>(bay) + placed.x;
        engine::GameObject* const enemy =
            engine::Resources::Instantiate(placed.templateName, {x, BAY_FLOOR + placed.lift, 0.0f});
        if (enemy != nullptr && placed.mirrored) {
            enemy->transform().setLocalScale({-1.0f, 1.0f, 1.0f});
        }
    }
    engine::GameObject::Create("Respawn").AddComponent<Respawner>();
}
