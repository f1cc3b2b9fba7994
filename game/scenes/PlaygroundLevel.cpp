#include "game/scenes/PlaygroundLevel.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/net/NetworkStartPosition.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tilemap/TileLayer.hpp"
#include "engine/tilemap/TileLayerGroup.hpp"
#include "engine/tilemap/TileSet.hpp"
#include "game/camera/PlayCamera.hpp"
#include "game/core/utils/Palette.hpp"
#include "game/effects/ParallaxNoise.hpp"
#include "game/effects/SceneEffects.hpp"
#include "game/effects/TilemapShadow.hpp"
#include "game/network/PlayerSpawnRequest.hpp"
#include "game/player/PlayerTemplate.hpp"
#include "game/ui/hud/TouchControls.hpp"

#include <cmath>

namespace {

// Half the view's height: about 60 pixels a cell on a 720-pixel screen.
constexpr float VIEW_HALF_HEIGHT = 6.0f;
constexpr engine::Color BRICK_TINT{0.75f, 0.8f, 0.9f, 1.0f};
// Far hills: ground tiles seen through the sky (half transparent), moving slower than the camera.
constexpr engine::Color HILLS_TINT{0.8f, 0.92f, 1.0f, 0.4f};
constexpr engine::Vector2 HILLS_PARALLAX{0.5f, 0.7f};

void Paint(engine::TileLayer& layer, const engine::TileSet& tiles, const PlaygroundLevel& level, char mark,
           std::string_view brush) {
    const engine::TileBrush* const found = tiles.FindBrush(brush);
    if (found == nullptr) {
        return;
    }
    for (std::size_t row = 0; row < level.rows.size(); ++row) {
        const int y = static_cast<int>(level.rows.size() - 1 - row) - level.rowsUnderFloor;
        for (std::size_t x = 0; x < level.rows[row].size(); ++x) {
            if (level.rows[row][x] == mark) {
                layer.SetTile(static_cast<int>(x), y, engine::TileData::Brush(found->id()));
            }
        }
    }
}

// A rolling line of hills, wider than the map so the slower layer never shows its end.
void PaintHills(engine::TileLayer& layer, const engine::TileSet& tiles, const PlaygroundLevel& level) {
    const engine::TileBrush* const ground = tiles.FindBrush("Ground");
    if (ground == nullptr) {
        return;
    }
    const int width = static_cast<int>(level.bounds.width);
    for (int x = -20; x < width + 20; ++x) {
        const float wave =
            3.0f + 2.0f * std::sin(static_cast<float>(x) * 0.31f) + std::sin(static_cast<float>(x) * 0.83f);
        for (int y = -level.rowsUnderFloor; y < static_cast<int>(wave) + 1; ++y) {
            layer.SetTile(x, y, engine::TileData::Brush(ground->id()));
        }
    }
}

void BuildMap(const PlaygroundLevel& level) {
    const auto tiles = engine::TileSet::Load("art/tiles/tileset");
    if (!tiles) {
        return;
    }
    auto& group = engine::GameObject::Create("Map").AddComponent<engine::TileLayerGroup>();
    engine::TileLayer& hills = group.AddLayer("Hills", tiles);
    hills.setSortingOrder(-2);
    hills.setTint(HILLS_TINT);
    hills.setParallaxFactor(HILLS_PARALLAX);
    PaintHills(hills, *tiles, level);
    hills.gameObject().AddComponent<ParallaxNoise>().m_noiseFactor = 0.6f;
    engine::TileLayer& bricks = group.AddLayer("Background", tiles);
    bricks.setSortingOrder(-1);
    bricks.setTint(BRICK_TINT);
    Paint(bricks, *tiles, level, 'b', "Bricks");
    engine::TileLayer& ground = group.AddLayer("Ground", tiles);
    ground.gameObject().setLayer(GROUND_LAYER);
    ground.setSolid(true);
    Paint(ground, *tiles, level, '#', "Ground");
    ground.gameObject().AddComponent<TilemapShadow>();
    group.RebuildAll();
}

} // namespace

void BuildPlaygroundLevel(const PlaygroundLevel& level) {
    engine::GameObject& camera = engine::GameObject::Create("Main Camera");
    camera.setTag(engine::Camera::MAIN_CAMERA_TAG);
    camera.transform().setPosition({level.start.x, level.start.y + PlayCamera::LOOK_UP, -10.0f});
    auto& view = camera.AddComponent<engine::Camera>();
    view.setBackgroundColor(Palette::SKY);
    view.setOrthographicSize(VIEW_HALF_HEIGHT);
    PlayCamera::Add(view, level.bounds);

    BuildMap(level);
    engine::Resources::Instantiate(SceneEffects::TEMPLATE_NAME);

    engine::GameObject& start = engine::GameObject::Create("Player Start");
    start.transform().setPosition(level.start);
    start.AddComponent<engine::NetworkStartPosition>();
    engine::GameObject::Create("Player Request").AddComponent<PlayerSpawnRequest>();
    BuildTouchControls();
}
