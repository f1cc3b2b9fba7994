#include "game/levels/LevelStage.hpp"

#include "game/core/audio/AudioRegistrer.hpp"
#include "game/effects/ParallaxNoise.hpp"
#include "game/effects/TilemapShadow.hpp"
#include "game/levels/SceneryPainter.hpp"
#include "game/player/PlayerTemplate.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/net/NetworkStartPosition.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tilemap/TileLayer.hpp"
#include "engine/tilemap/TileLayerGroup.hpp"
#include "engine/tilemap/TileSet.hpp"

namespace {

constexpr engine::Color SKY{0.494f, 0.784f, 0.941f, 1.0f};
constexpr engine::Color BRICK_TINT{0.75f, 0.8f, 0.9f, 1.0f};
// Far hills: ground tiles seen through the sky (half transparent), moving slower than the camera.
constexpr engine::Color HILLS_TINT{0.8f, 0.92f, 1.0f, 0.4f};
constexpr engine::Vector2 HILLS_PARALLAX{0.5f, 0.7f};
// From a cell's centre to where a player's centre stands on the cell's floor, world units.
constexpr float PLAYER_START_LIFT = 0.2f;

} // namespace

void LevelStage::RegisterTemplates() {
    engine::Resources::RegisterTemplate(std::string(PLAYER_START_TEMPLATE), [](engine::GameObject& root) {
        // The marker stands at its cell's centre; a player is created with its feet on the cell's floor.
        engine::GameObject& start = engine::GameObject::Create("Start", &root.transform());
        start.transform().setLocalPosition({0.0f, PLAYER_START_LIFT, 0.0f});
        start.AddComponent<engine::NetworkStartPosition>();
    });
}

engine::Camera& LevelStage::AddCamera(engine::Vector3 position) {
    engine::GameObject& object = engine::GameObject::Create("Main Camera");
    object.setTag(engine::Camera::MAIN_CAMERA_TAG);
    object.transform().setPosition(position);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.setBackgroundColor(SKY);
    camera.setOrthographicSize(VIEW_HALF_HEIGHT);
    return camera;
}

void LevelStage::AddMusic(std::string_view clip) {
    engine::GameObject& object = engine::GameObject::Create("Music");
    auto& source = object.AddComponent<engine::AudioSource>();
    source.setClip(engine::AudioSystem::Clip(clip));
    source.setLoop(true);
    source.setPlayOnAwake(true);
    object.AddComponent<Kelp::Audio::AudioRegistrer>().setAudioType(Kelp::Audio::AudioType::Music);
}

std::shared_ptr<const engine::TileSet> LevelStage::Tiles() {
    return engine::TileSet::Load("art/tiles/tileset");
}

engine::TileLayerGroup& LevelStage::AddMapLayers(const std::shared_ptr<const engine::TileSet>& tiles) {
    auto& group = engine::GameObject::Create("Map").AddComponent<engine::TileLayerGroup>();
    engine::TileLayer& background = group.AddLayer("Background", tiles);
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
    if (tiles) {
        SceneryPainter::PaintHills(hills, *tiles, fromX, toX, bottomY, height);
    }
    hills.gameObject().AddComponent<ParallaxNoise>().m_noiseFactor = 0.6f;
    hills.Rebuild();
    return hills;
}
