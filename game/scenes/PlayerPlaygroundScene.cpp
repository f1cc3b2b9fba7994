// A tile-layer map for trying the player's movement: a floor with steps, a ledge three tiles up, a
// higher one that takes a double jump, a gap to clear from a ledge's edge (where the grace time after
// leaving the ground helps), a shaft three tiles wide to climb by wall jumps, and a ceiling over all.
// Pale hills drift slowly far behind, the ground casts a drop shadow, and the scene's effects
// (death puffs, the level root) are at hand. The player is made by the network manager when this
// peer's client has joined or the scene changed; the play camera follows the local player inside the map,
// close enough to show the character as a phone does, and the touch controls are drawn over it all.

#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/Scene.hpp"
#include "engine/net/NetworkStartPosition.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tilemap/TileLayer.hpp"
#include "engine/tilemap/TileLayerGroup.hpp"
#include "engine/tilemap/TileSet.hpp"
#include "game/camera/PlayCamera.hpp"
#include "game/effects/ParallaxNoise.hpp"
#include "game/effects/SceneEffects.hpp"
#include "game/effects/TilemapShadow.hpp"
#include "game/levels/SceneryPainter.hpp"
#include "game/player/PlayerTemplate.hpp"
#include "game/scenes/SceneBuilders.hpp"
#include "game/ui/hud/TouchControls.hpp"

#include <array>
#include <string_view>

namespace {

// Top row first; one character per cell of one world unit, x from 0 and y from 0 at the floor. The
// rows under the floor are only there to be seen below the course. '#' solid ground, 'b' bricks
// behind the play area.
constexpr int ROWS_UNDER_FLOOR = 4;
constexpr std::array<std::string_view, 23> MAP = {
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

constexpr engine::Vector2 START{2.5f, 1.7f};
// The map's cells, world units by centre and size.
constexpr CameraBounds::Rect MAP_BOUNDS{20.0f, 7.5f, 40.0f, 23.0f};
// Half the view's height: about 60 pixels a cell on a 720-pixel screen.
constexpr float VIEW_HALF_HEIGHT = 6.0f;
constexpr engine::Color SKY{0.494f, 0.784f, 0.941f, 1.0f};
constexpr engine::Color BRICK_TINT{0.75f, 0.8f, 0.9f, 1.0f};
// Far hills: ground tiles seen through the sky (half transparent), moving slower than the camera.
constexpr engine::Color HILLS_TINT{0.8f, 0.92f, 1.0f, 0.4f};
constexpr engine::Vector2 HILLS_PARALLAX{0.5f, 0.7f};

void BuildMap() {
    const auto tiles = engine::TileSet::Load("art/tiles/tileset");
    if (!tiles) {
        return;
    }
    auto& group = engine::GameObject::Create("Map").AddComponent<engine::TileLayerGroup>();
    engine::TileLayer& hills = group.AddLayer("Hills", tiles);
    hills.setSortingOrder(-2);
    hills.setTint(HILLS_TINT);
    hills.setParallaxFactor(HILLS_PARALLAX);
    SceneryPainter::PaintHills(hills, *tiles, -20, 60, -ROWS_UNDER_FLOOR, 3.0f + ROWS_UNDER_FLOOR);
    hills.gameObject().AddComponent<ParallaxNoise>().m_noiseFactor = 0.6f;
    engine::TileLayer& bricks = group.AddLayer("Background", tiles);
    bricks.setSortingOrder(-1);
    bricks.setTint(BRICK_TINT);
    SceneryPainter::PaintRows(bricks, *tiles, MAP, 'b', "Bricks", 0, -ROWS_UNDER_FLOOR);
    engine::TileLayer& ground = group.AddLayer("Ground", tiles);
    ground.gameObject().setLayer(GROUND_LAYER);
    ground.setSolid(true);
    SceneryPainter::PaintRows(ground, *tiles, MAP, '#', "Ground", 0, -ROWS_UNDER_FLOOR);
    ground.gameObject().AddComponent<TilemapShadow>();
    group.RebuildAll();
}

} // namespace

void BuildPlayerPlayground(engine::Scene& /*scene*/) {
    engine::GameObject& camera = engine::GameObject::Create("Main Camera");
    camera.setTag(engine::Camera::MAIN_CAMERA_TAG);
    camera.transform().setPosition({START.x, START.y + PlayCamera::LOOK_UP, -10.0f});
    auto& view = camera.AddComponent<engine::Camera>();
    view.setBackgroundColor(SKY);
    view.setOrthographicSize(VIEW_HALF_HEIGHT);
    PlayCamera::Add(view, MAP_BOUNDS);

    BuildMap();
    engine::Resources::Instantiate(SceneEffects::TEMPLATE_NAME);

    engine::GameObject& start = engine::GameObject::Create("Player Start");
    start.transform().setPosition(START);
    start.AddComponent<engine::NetworkStartPosition>();
    BuildTouchControls();
}
