#include "EffectsFixture.hpp"

#include "game/camera/Distortion.hpp"
#include "game/effects/EnemyShadow.hpp"
#include "game/effects/SceneEffects.hpp"
#include "game/effects/SpriteShadow.hpp"
#include "game/effects/TilemapShadow.hpp"

#include "engine/core/Resources.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tilemap/TileLayer.hpp"
#include "engine/tilemap/TileLayerGroup.hpp"
#include "engine/tilemap/TileSet.hpp"

#include <array>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace {

// A small level at 64 pixels per tile in a 1280 x 720 headless frame: a brick wall behind, ground and
// a floating platform with their drop shadows, bushes with sprite shadows (one mirrored as an enemy
// would be), a death puff with blood in the air, and the camera's lens effect over it all. The
// picture is kept in the build folder for a look by eye.
// G ground, P platform, B the brick wall behind.
constexpr std::array<std::string_view, 11> LEVEL = {
    "....................", //
    "....................", //
    "..............PPPP..", //
    "....................", //
    "......PPP...........", //
    "........BBBBBB.GGGG.", //
    "GGG.....BBBBBB.GGGG.", //
    "GGGGG...BB..BB.GGGGG", //
    "GGGGGGG.BGGGBBGGGGGG", //
    "GGGGGGGGGGGGGGG.GGGG", //
    "GGGGGGGGGGGGGGGGGGGG", //
};
constexpr engine::Vector2 DEATH{11.0f, 4.3f};
// World units from the middle of the screen to its top: 64 pixels per cell on a 720-line screen.
constexpr float HALF_HEIGHT = 5.625f;

class EffectsPictureTest : public EffectsFixture {
protected:
    EffectsPictureTest() {
        SceneEffects::RegisterTemplate();
        m_render =
            &m_engine.AddSystem(std::make_unique<engine::RenderSystem>(engine::RenderDevice::CreateHeadless(
                engine::Screen::REFERENCE_WIDTH, engine::Screen::REFERENCE_HEIGHT)));
        // The play camera over the 20 x 11.25 cells of the level, with its lens.
        engine::GameObject& rig = engine::GameObject::Create("Main Camera");
        rig.setTag(engine::Camera::MAIN_CAMERA_TAG);
        m_camera = &rig.AddComponent<engine::Camera>();
        m_camera->setBackgroundColor(engine::Color::FromHex("#7EC8F0"));
        m_camera->setOrthographicSize(HALF_HEIGHT);
        rig.transform().setPosition({10.0f, HALF_HEIGHT, -10.0f});
        rig.AddComponent<Distortion>().m_distortionSettings = DistortionSettings::Load();
        m_group = &engine::GameObject::Create("Map").AddComponent<engine::TileLayerGroup>();
    }

    struct Paint {
        char mark;
        engine::TileLayer* layer;
        const char* brush;
    };
    // Paints the cells of each mark with its brush on its layer.
    void PaintLevel(std::initializer_list<Paint> paints) const {
        for (std::size_t row = 0; row < LEVEL.size(); ++row) {
            const int y = static_cast<int>(LEVEL.size() - 1 - row);
            for (std::size_t x = 0; x < LEVEL[row].size(); ++x) {
                for (const Paint& paint : paints) {
                    if (LEVEL[row][x] == paint.mark) {
                        const int brush = m_tiles->FindBrush(paint.brush)->id();
                        paint.layer->SetTile(static_cast<int>(x), y, engine::TileData::Brush(brush));
                    }
                }
            }
        }
    }

    template <class Shadow> void AddBush(const char* name, engine::Vector2 foot, float facing) {
        engine::GameObject& bush = engine::GameObject::Create(name);
        bush.transform().setPosition(foot);
        bush.transform().setLocalScale({facing, 1.0f, 1.0f});
        auto& renderer = bush.AddComponent<engine::SpriteRenderer>();
        renderer.setSprite(engine::Sprite::Load("effects/bush", {0.5f, 0.0f}, 64.0f));
        renderer.setSortingOrder(5);
        bush.AddComponent<Shadow>();
    }

    // The frame's pixel at a world point, as this camera sees it.
    engine::Color32 At(const engine::Image& frame, engine::Vector2 world) const {
        const engine::Vector2 pixel = m_camera->view().worldToTarget().Apply(world);
        return frame.At(static_cast<int>(std::floor(pixel.x)), static_cast<int>(std::floor(pixel.y)));
    }

    engine::RenderSystem* m_render = nullptr;
    engine::Camera* m_camera = nullptr;
    engine::TileLayerGroup* m_group = nullptr;
    std::shared_ptr<const engine::TileSet> m_tiles = engine::TileSet::Load("art/tiles/tileset");
};

int Brightness(engine::Color32 color) {
    return color.r + color.g + color.b;
}

TEST_F(EffectsPictureTest, ALevelWithShadowsADeathAndTheLens) {
    ASSERT_TRUE(m_tiles);
    engine::TileLayer& wall = m_group->AddLayer("Background", m_tiles);
    wall.setSortingOrder(-2);
    wall.setTint({0.75f, 0.8f, 0.9f, 1.0f});
    engine::TileLayer& ground = m_group->AddLayer("Ground", m_tiles);
    engine::TileLayer& platforms = m_group->AddLayer("Platforms", m_tiles);
    PaintLevel({{'B', &wall, "Bricks"}, {'G', &ground, "Ground"}, {'P', &platforms, "Platform"}});
    for (engine::TileLayer* layer : {&wall, &ground, &platforms}) {
        layer->gameObject().AddComponent<TilemapShadow>();
    }
    m_group->RebuildAll();
    AddBush<SpriteShadow>("Bush", {1.6f, 4.92f}, 1.0f);
    AddBush<EnemyShadow>("Mirrored bush", {16.4f, 5.92f}, -1.0f);
    engine::Resources::Instantiate(SceneEffects::TEMPLATE_NAME);
    Frames(1);

    SceneEffects::SceneInstance()->PlayBlood(DEATH);
    Frames(7);
    const std::filesystem::path shot = std::filesystem::path(ZET_BINARY_DIR) / "effects_scene.png";
    m_render->RequestScreenshot(shot);
    Frames(1);
    const engine::Image frame = m_render->device().ReadFrame();
    EXPECT_TRUE(std::filesystem::exists(shot));

    const engine::Color32 sky = At(frame, {10.0f, 9.0f});
    // Below and right of the top platform, right of the bushes.
    for (const engine::Vector2 shadowed : {engine::Vector2{16.0f, 7.9f}, engine::Vector2{18.07f, 8.5f},
                                           engine::Vector2{2.5f, 5.3f}, engine::Vector2{17.33f, 6.3f}}) {
        SCOPED_TRACE(std::to_string(shadowed.x) + "," + std::to_string(shadowed.y));
        const engine::Color32 pixel = At(frame, shadowed);
        EXPECT_LT(Brightness(pixel), Brightness(sky) - 40);
        EXPECT_GT(pixel.b, pixel.r); // still sky, only darker
    }
    const engine::Color32 corner = At(frame, {0.05f, 11.2f});
    EXPECT_LT(Brightness(corner), Brightness(At(frame, {0.05f, 8.0f})) - 20); // the vignette
    int red = 0;
    for (float x = DEATH.x - 2.0f; x < DEATH.x + 2.0f; x += 0.05f) {
        for (float y = DEATH.y - 1.0f; y < DEATH.y + 2.5f; y += 0.05f) {
            const engine::Color32 pixel = At(frame, {x, y});
            red += pixel.r > 150 && pixel.g < 90 && pixel.b < 110 ? 1 : 0;
        }
    }
    EXPECT_GT(red, 20);
}

} // namespace
