/*
 * Assembles a playground from a PlaygroundLevel description. The camera is placed first, then the
 * tile map is painted from the character rows, and the effects, the start position and the touch
 * controls follow. The same rows are painted twice, once for the bricks and once for the solid
 * ground, each pass picking out its own character.
 */
#include "game/scenes/PlaygroundLevel.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/net/NetworkStartPosition.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tilemap/TileLayer.hpp"
#include "engine/tilemap/TileLayerGroup.hpp"
#include "engine/tilemap/TileSet.hpp"
#include "game/camera/PlayCamera.hpp"
#include "game/effects/SceneEffects.hpp"
#include "game/effects/TilemapShadow.hpp"
#include "game/levels/LevelStage.hpp"
#include "game/levels/SceneryPainter.hpp"
#include "game/player/PlayerTemplate.hpp"
#include "game/ui/hud/TouchControls.hpp"

namespace {

constexpr engine::Color BRICK_TINT{0.75f, 0.8f, 0.9f, 1.0f};

void BuildMap(const PlaygroundLevel& level) {
    // Without tiles the hills and the map are left out, but the caller still sets up the camera,
    // effects, start and controls.
    const auto tiles = LevelStage::Tiles();
    if (!tiles) {
        return;
    }
    // Hills wider than the map, so the slower layer never shows its end.
    LevelStage::AddHills(tiles, -20, static_cast<int>(level.bounds.width) + 20, -level.rowsUnderFloor,
                         3.0f + static_cast<float>(level.rowsUnderFloor));
    auto& group = engine::GameObject::Create("Map").AddComponent<engine::TileLayerGroup>();
    engine::TileLayer& bricks = group.AddLayer("Background", tiles);
    // Drawn behind the ground layer; this layer is not made solid here.
    bricks.setSortingOrder(-1);
    bricks.setTint(BRICK_TINT);
    // The last argument is the y of the bottom row: with 4 rows under the floor it is -4, which
    // puts the floor row at y = 0.
    SceneryPainter::PaintRows(bricks, *tiles, level.rows, 'b', "Bricks", 0, -level.rowsUnderFloor);
    engine::TileLayer& ground = group.AddLayer("Ground", tiles);
    // The player's contact sensor probes only GROUND_LAYER, so without this the player would not
    // detect the floor.
    ground.gameObject().setLayer(GROUND_LAYER);
    ground.setSolid(true);
    SceneryPainter::PaintRows(ground, *tiles, level.rows, '#', "Ground", 0, -level.rowsUnderFloor);
    ground.gameObject().AddComponent<TilemapShadow>();
    // Comes after both layers are painted, so one rebuild covers them.
    group.RebuildAll();
}

} // namespace

void BuildPlaygroundLevel(const PlaygroundLevel& level) {
    PlayCamera::Add(LevelStage::AddCamera({level.start.x, level.start.y + PlayCamera::LOOK_UP, -10.0f}),
                    level.bounds);

    BuildMap(level);
    engine::Resources::Instantiate(SceneEffects::TEMPLATE_NAME);

    engine::GameObject& start = engine::GameObject::Create("Player Start");
    start.transform().setPosition(level.start);
    start.AddComponent<engine::NetworkStartPosition>();
    BuildTouchControls();
}
