/*
 * Assembles scenes out of new game objects and keeps no state of its own, so a second call to a
 * builder adds a second set of objects. For a played level the group from AddMapLayers is filled
 * with a map first, then BoundsOf and StartOf measure it, and AddPlayFrame builds camera, hills
 * and controls from those measurements. The measuring must come after the filling, because it
 * reads the ground's extent and the objects its tiles carry. AddMeadow takes the place of the map
 * steps for a menu: it paints a fixed stage and leaves camera and music to the caller.
 */
#include "game/levels/LevelStage.hpp"

#include "game/camera/CameraFollow.hpp"
#include "game/camera/PlayCamera.hpp"
#include "game/core/audio/AudioRegistrer.hpp"
#include "game/core/utils/CreateSpriteObject.hpp"
#include "game/core/utils/Palette.hpp"
#include "game/effects/ParallaxNoise.hpp"
#include "game/effects/SceneEffects.hpp"
#include "game/effects/TilemapShadow.hpp"
#include "game/levels/LevelNetworkManager.hpp"
#include "game/levels/Respawner.hpp"
#include "game/levels/SceneryPainter.hpp"
#include "game/player/PlayerTemplate.hpp"
#include "game/ui/dialogs/PauseButton.hpp"
#include "game/ui/dialogs/SceneUI.hpp"
#include "game/ui/dialogs/UINetworkWaiter.hpp"
#include "game/ui/hud/TouchControls.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/net/NetworkStartPosition.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tilemap/TileLayer.hpp"
#include "engine/tilemap/TileLayerGroup.hpp"
#include "engine/tilemap/TileSet.hpp"

#include <array>
#include <string_view>

namespace {

// Red and green are lowered more than blue, so the background comes out darker and cooler than the
// ground, which uses the same tile set without a tint.
constexpr engine::Color BRICK_TINT{0.75f, 0.8f, 0.9f, 1.0f};
// Far hills: ground tiles seen through the sky (half transparent), moving slower than the camera.
constexpr engine::Color HILLS_TINT{0.8f, 0.92f, 1.0f, 0.4f};
constexpr engine::Vector2 HILLS_PARALLAX{0.5f, 0.7f};
// From a cell's centre to where a player's centre stands on the cell's floor, world units.
constexpr float PLAYER_START_LIFT = 0.2f;
// Cells of sky the play camera may show above a map's highest ground.
constexpr int SKY_ROWS = 4;
// The camera stands this far back from the world.
constexpr float CAMERA_DEPTH = -10.0f;

// The menus' stage, top row first, one cell a world unit, from x = -17 to 16; its bottom row is
// y = -8 and its floor's top is at y = -4, two cells above the bottom of the view.
constexpr int MEADOW_BOTTOM = -8;
constexpr int MEADOW_LEFT = -17;
// The top row's height follows from the row count: -8 + 11 - 1 = 2. A row added at the bottom
// needs MEADOW_BOTTOM lowered by one, or the floor rises above y = -4 and the bushes and start
// positions no longer fit it.
constexpr std::array<std::string_view, 11> MEADOW = {
    "###............................###", //  2
    "###............................###", //  1
    "###............................###", //  0
    "###............................###", // -1
    "###............................###", // -2
    "###............................###", // -3
    "###............................###", // -4
    "##################################", // -5 the floor
    "##################################", // -6
    "##################################", // -7
    "##################################", // -8
};

} // namespace

void LevelStage::RegisterTemplates() {
    engine::Resources::RegisterTemplate(std::string(PLAYER_START_TEMPLATE), [](engine::GameObject& root) {
        // The marker stands at its cell's centre; a player is created with its feet on the cell's floor.
        engine::GameObject& start = engine::GameObject::Create("Start", &root.transform());
        // The lift is local to this child. StartOf matches the template's root object, so the
        // position it returns does not include these 0.2 units.
        start.transform().setLocalPosition({0.0f, PLAYER_START_LIFT, 0.0f});
        start.AddComponent<engine::NetworkStartPosition>();
    });
}

engine::Camera& LevelStage::AddCamera(engine::Vector3 position) {
    engine::GameObject& object = engine::GameObject::Create("Main Camera");
    object.setTag(engine::Camera::MAIN_CAMERA_TAG);
    object.transform().setPosition(position);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.setBackgroundColor(Palette::SKY);
    // The size is half the view's height: 12 world units are seen from top to bottom on every
    // screen, and the width follows from the screen's shape.
    camera.setOrthographicSize(VIEW_HALF_HEIGHT);
    return camera;
}

// Nothing here starts the sound; the source does so itself through play-on-awake. Calling this
// twice in a scene gives two loops playing over each other.
void LevelStage::AddMusic(std::string_view clip) {
    engine::GameObject& object = engine::GameObject::Create("Music");
    auto& source = object.AddComponent<engine::AudioSource>();
    source.setClip(engine::AudioSystem::Clip(clip));
    source.setLoop(true);
    source.setPlayOnAwake(true);
    object.AddComponent<Kelp::Audio::AudioRegistrer>().setAudioType(Kelp::Audio::AudioType::Music);
}

// Callers must expect null: AddMeadow then builds nothing, while AddHills still returns a layer
// but leaves it unpainted.
std::shared_ptr<const engine::TileSet> LevelStage::Tiles() {
    return engine::TileSet::Load("art/tiles/tileset");
}

// The layer names are keys. MapLoader finds the layer for a map entry by its name, BoundsOf looks
// for "Ground" and StartOf for "Environment", so a renamed layer loses its cells when a stored map
// is loaded.
engine::TileLayerGroup& LevelStage::AddMapLayers(const std::shared_ptr<const engine::TileSet>& tiles) {
    auto& group = engine::GameObject::Create("Map").AddComponent<engine::TileLayerGroup>();
    engine::TileLayer& background = group.AddLayer("Background", tiles);
    // From back to front the orders are hills -2, background -1, ground at its default, wires 1
    // and environment 2; a new layer has to fit into this row.
    background.setSortingOrder(-1);
    background.setTint(BRICK_TINT);
    engine::TileLayer& ground = group.AddLayer("Ground", tiles);
    ground.gameObject().setLayer(GROUND_LAYER);
    ground.setSolid(true);
    ground.gameObject().AddComponent<TilemapShadow>();
    group.AddLayer("Wires", tiles).setSortingOrder(1);
    group.AddLayer("Environment", tiles).setSortingOrder(2);
    return group;
}

engine::TileLayer& LevelStage::AddHills(const std::shared_ptr<const engine::TileSet>& tiles, int fromX,
                                        int toX, int bottomY, float height) {
    auto& group = engine::GameObject::Create("Scenery").AddComponent<engine::TileLayerGroup>();
    engine::TileLayer& hills = group.AddLayer("Hills", tiles);
    hills.setSortingOrder(-2);
    hills.setTint(HILLS_TINT);
    hills.setParallaxFactor(HILLS_PARALLAX);
    // The layer is created even without tiles, because the method returns a reference and must
    // have something to refer to.
    if (tiles) {
        SceneryPainter::PaintHills(hills, *tiles, fromX, toX, bottomY, height);
    }
    hills.gameObject().AddComponent<ParallaxNoise>().m_noiseFactor = 0.6f;
    // Painting comes first, so a single rebuild covers all the painted cells.
    hills.Rebuild();
    return hills;
}

void LevelStage::AddMeadow(engine::Vector2 start) {
    const auto tiles = Tiles();
    // Without a tile set the whole stage is skipped, including the start marker and the scene
    // effects, not just the tiles.
    if (!tiles) {
        return;
    }
    // The hills cover columns -40 to 39, well past the stage's -17 to 16, since they shift against
    // it when the camera moves.
    AddHills(tiles, -40, 40, MEADOW_BOTTOM, 6.0f);
    auto& group = engine::GameObject::Create("Stage").AddComponent<engine::TileLayerGroup>();
    engine::TileLayer& ground = group.AddLayer("Ground", tiles);
    ground.gameObject().setLayer(GROUND_LAYER);
    ground.setSolid(true);
    SceneryPainter::PaintRows(ground, *tiles, MEADOW, '#', "Ground", MEADOW_LEFT, MEADOW_BOTTOM);
    group.RebuildAll();
    // Taking the position as the sprite's middle, the foot is at -3.55 - 0.45 = -4, exactly the
    // floor's top. The second bush reaches down to -3.6 - 0.5 = -4.1, slightly into the floor.
    CreateSpriteObject("Bush", "effects/bush", {-4.0f, -3.55f}, {1.6f, 0.9f}, engine::Color::white(), 5);
    CreateSpriteObject("Bush", "effects/bush", {7.5f, -3.6f}, {2.0f, 1.0f}, engine::Color::white(), 5);
    engine::GameObject& marker = engine::GameObject::Create("Player Start");
    // No lift is added here, unlike in the PlayerStart template, so `start` must already be the
    // height at which a player's centre stands.
    marker.transform().setPosition(start);
    marker.AddComponent<engine::NetworkStartPosition>();
    engine::Resources::Instantiate(SceneEffects::TEMPLATE_NAME);
}

CameraBounds::Rect LevelStage::BoundsOf(const engine::TileLayerGroup& map) {
    const engine::TileLayer* ground = map.FindLayer("Ground");
    // A map without ground has no extent to measure; it gets a square of 12 by 12 units around the
    // origin, as high as the view.
    if (ground == nullptr || ground->extent().empty()) {
        return {0.0f, 0.0f, 2.0f * VIEW_HALF_HEIGHT, 2.0f * VIEW_HALF_HEIGHT};
    }
    const engine::TileExtent& cells = ground->extent();
    const float left = static_cast<float>(cells.minX);
    // Extents include their last cell and a cell is one unit wide, hence the + 1. Ground over
    // columns 0 to 29 and rows 0 to 9 gives right = 30 and top = 9 + 1 + 4 = 14, so the result is
    // centre (15, 7), width 30, height 14.
    const float right = static_cast<float>(cells.maxX) + 1.0f;
    const float bottom = static_cast<float>(cells.minY);
    const float top = static_cast<float>(cells.maxY) + 1.0f + SKY_ROWS;
    return {(left + right) * 0.5f, (bottom + top) * 0.5f, right - left, top - bottom};
}

engine::Vector2 LevelStage::StartOf(const engine::TileLayerGroup& map, const CameraBounds::Rect& bounds) {
    if (const engine::TileLayer* environment = map.FindLayer("Environment")) {
        for (const engine::GameObject* object : environment->carriedObjects().objects()) {
            // The first marker found wins when a map carries several.
            if (object->templateName() == PLAYER_START_TEMPLATE) {
                return object->transform().position();
            }
        }
    }
    return {bounds.x, bounds.y};
}

engine::Camera& LevelStage::AddPlayFrame(const std::shared_ptr<const engine::TileSet>& tiles,
                                         const CameraBounds::Rect& bounds, engine::Vector2 cameraStart) {
    engine::Camera& camera = AddCamera({cameraStart.x, cameraStart.y + PlayCamera::LOOK_UP, CAMERA_DEPTH});
    PlayCamera::Add(camera, bounds);
    // The full width is taken from the centre, so the hills run half a map width plus 20 cells
    // past either edge. With centre 15 and width 30 they span columns -35 to 65 behind a map that
    // spans 0 to 30.
    const int left = static_cast<int>(bounds.x - bounds.width) - 20;
    const int right = static_cast<int>(bounds.x + bounds.width) + 20;
    // Centre minus half the height gives back the lowest ground row, for example 7 - 7 = 0.
    // BoundsOf builds its values from whole cells, so the cast drops no fraction there.
    AddHills(tiles, left, right, static_cast<int>(bounds.y - bounds.height * 0.5f), 8.0f);
    engine::Resources::Instantiate(SceneEffects::TEMPLATE_NAME);
    BuildTouchControls();
    PauseButton::Build();
    SceneUI::Build();
    UINetworkWaiter::Build();
    engine::GameObject::Create("LevelNetworkManager").AddComponent<LevelNetworkManager>();
    engine::GameObject::Create("Respawner").AddComponent<Respawner>();
    AddMusic("music_level");
    return camera;
}
