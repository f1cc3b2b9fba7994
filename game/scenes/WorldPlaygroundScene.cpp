// A playground for the world objects, in the playgrounds' frame: a floor between two walls with a
// crate, a ball, two bombs, a mine and a row of spikes along it, each within a few steps of the
// start, so every object can be tried by hand and by script. A player that dies here comes back at
// the start through the respawner, on the device it belongs to, at the first fresh input.

#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/Scene.hpp"
#include "game/scenes/PlaygroundLevel.hpp"
#include "game/levels/Respawner.hpp"
#include "game/scenes/SceneBuilders.hpp"
#include "game/world/WorldTemplates.hpp"

#include <array>
#include <string_view>

namespace {

// '#' solid ground; the floor's top is y = 1.
constexpr std::array<std::string_view, 19> WORLD_PLAYGROUND_MAP = {
    "##################################", // 14 ceiling
    "#................................#", // 13
    "#................................#", // 12
    "#................................#", // 11
    "#................................#", // 10
    "#................................#", //  9
    "#................................#", //  8
    "#................................#", //  7
    "#................................#", //  6
    "#................................#", //  5
    "#................................#", //  4
    "#................................#", //  3
    "#................................#", //  2
    "#................................#", //  1
    "##################################", //  0 floor
    "##################################", // -1
    "##################################", // -2
    "##################################", // -3
    "##################################", // -4
};

constexpr float FLOOR = 1.0f;

struct Placement {
    std::string_view templateName;
    float x;
    // Height of the object's origin above the floor, world units.
    float lift;
};

constexpr std::array<Placement, 10> OBJECTS = {{
    {CRATE_TEMPLATE, 6.0f, 0.37f},
    {BALL_TEMPLATE, 8.0f, 0.25f},
    {BOMB_TEMPLATE, 10.0f, 0.27f},
    {BOMB_TEMPLATE, 16.0f, 0.27f},
    {MINE_TEMPLATE, 21.0f, 0.12f},
    {SPIKES_TEMPLATE, 25.5f, 0.0f},
    {SPIKES_TEMPLATE, 26.5f, 0.0f},
    {SPIKES_TEMPLATE, 27.5f, 0.0f},
    {SPIKES_TEMPLATE, 28.5f, 0.0f},
    {SPIKES_TEMPLATE, 29.5f, 0.0f},
}};

} // namespace

void BuildWorldPlayground(engine::Scene& /*scene*/) {
    BuildPlaygroundLevel({WORLD_PLAYGROUND_MAP, 4, {17.0f, 5.0f, 34.0f, 19.0f}, {2.5f, 1.7f}});
    for (const Placement& placed : OBJECTS) {
        engine::Resources::Instantiate(placed.templateName, {placed.x, FLOOR + placed.lift, 0.0f});
    }
    engine::GameObject::Create("Respawn").AddComponent<Respawner>();
}
