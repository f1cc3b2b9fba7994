/*
 * Draws a small level through the whole path from tile layers to a finished frame and checks the
 * result by its pixels. The fixture sets up a headless renderer, a camera and a layer group; the
 * test paints three layers from character pictures, rebuilds them, renders one frame and reads it
 * back. Sampled world points are turned into pixels by the camera's own view, so the colour checks
 * also depend on the camera being placed correctly.
 */
#include "TilemapTest.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/tilemap/TileLayerGroup.hpp"

namespace tilemap_test {
namespace {

// A small level drawn with the first tile set into a 1280x720 headless frame at 64 pixels per tile, the
// tiles' own size. The picture is kept in the build folder for a look by eye.
class TileLayerRenderTest : public TilemapTest {
protected:
    TileLayerRenderTest() {
        m_render = &m_engine.AddSystem(
            std::make_unique<engine::RenderSystem>(engine::RenderDevice::CreateHeadless(1280, 720)));
        engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.setTag(engine::Camera::MAIN_CAMERA_TAG);
        // Half the view height is 5.625, so 11.25 units fill 720 pixels at 64 each and 1280 pixels
        // show 20 units. Centred here, the view runs from (0, 0) to (20, 11.25), and the level's
        // bottom-left cell sits in the frame's corner.
        cameraObject.transform().setPosition({10.0f, 5.625f, -10.0f});
        m_camera = &cameraObject.AddComponent<engine::Camera>();
        m_camera->setOrthographicSize(5.625f);
        m_camera->setBackgroundColor(engine::Color::FromHex("#8ECAE6"));
        m_group = &engine::GameObject::Create("Map").AddComponent<engine::TileLayerGroup>();
    }

    engine::TileLayer& AddLayer(const char* name, std::initializer_list<const char*> rows, char mark,
                                const char* brush) {
        engine::TileLayer& layer = m_group->AddLayer(name, m_tiles);
        // Rows are given top first, so with 11 rows the first is painted at y = 10 and the last at
        // y = 0.
        int y = static_cast<int>(rows.size()) - 1;
        for (const char* row : rows) {
            for (int x = 0; row[x] != '\0'; ++x) {
                // Other characters are skipped, which lets one picture supply both the ground and
                // the platforms.
                if (row[x] == mark) {
                    layer.SetTile(x, y, TileData::Brush(m_tiles->FindBrush(brush)->id()));
                }
            }
            --y;
        }
        return layer;
    }

    // The point must lie inside the camera's view, since the pixel is not clamped to the frame.
    engine::Color32 At(const engine::Image& frame, engine::Vector2 world) const {
        const engine::Vector2 pixel = m_camera->view().worldToTarget().Apply(world);
        return frame.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    std::shared_ptr<const engine::TileSet> m_tiles = engine::TileSet::Load("art/tiles/tileset");
    engine::RenderSystem* m_render = nullptr;
    engine::Camera* m_camera = nullptr;
    engine::TileLayerGroup* m_group = nullptr;
};

TEST_F(TileLayerRenderTest, DrawsASmallLevelInAFewBatches) {
    // AddLayer looks up brushes through this pointer, so a set that failed to load has to end the
    // test here.
    ASSERT_TRUE(m_tiles);
    static const std::initializer_list<const char*> level = {
        "....................", "....................", "..............PPPP..", "....................",
        "......PPP...........", "...............GGGG.", "GGG............GGGG.", "GGGGG..........GGGGG",
        "GGGGGGG..GGG..GGGGGG", "GGGGGGGGGGGGGGG.GGGG", "GGGGGGGGGGGGGGGGGGGG",
    };
    engine::TileLayer& wall = AddLayer("Background",
                                       {
                                           "....................",
                                           "....................",
                                           "....................",
                                           "....................",
                                           "....................",
                                           "........BBBBBB......",
                                           "........BBBBBB......",
                                           "........BB..BB......",
                                           "........BB..BB......",
                                           "....................",
                                           "....................",
                                       },
                                       'B', "Bricks");
    wall.setSortingOrder(-1);
    wall.setTint({0.75f, 0.8f, 0.9f, 1.0f});
    AddLayer("Ground", level, 'G', "Ground").setSolid(true);
    AddLayer("Platforms", level, 'P', "Platform");
    // Painting only stores cells; the rebuild produces the quads and collider loops that the frame
    // and the checks below rely on.
    m_group->RebuildAll();

    const std::filesystem::path shot = std::filesystem::path(ZET_BINARY_DIR) / "tile_layers.png";
    // The request has to come before the frame that is to be saved.
    m_render->RequestScreenshot(shot);
    Frame();
    const engine::Image frame = m_render->device().ReadFrame();
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_LE(m_render->device().stats().batches, 3);                 // three layers of one atlas
    // The hole is the single open cell (15, 1), closed in by ground on all four sides.
    EXPECT_EQ(m_group->FindLayer("Ground")->colliderChainCount(), 2); // the ground and its hole

    EXPECT_EQ(At(frame, {10.0f, 10.0f}), (engine::Color32{0x8E, 0xCA, 0xE6, 255})); // sky
    // The sample lies 0.1 below the upper edge of cell (1, 4), which has no ground above it.
    const engine::Color32 grass = At(frame, {1.5f, 4.9f});                          // top of the left hill
    EXPECT_GT(grass.g, grass.r + 40);
    // Cell (3, 1) has ground on all sides, so this samples the inside of the terrain.
    const engine::Color32 soil = At(frame, {3.5f, 1.5f});
    EXPECT_GT(soil.r, soil.b + 40);
    const engine::Color32 brick = At(frame, {10.5f, 4.5f}); // the wall behind, seen through the gap
    // The tint helps here: it keeps 0.9 of blue but 0.75 of red.
    EXPECT_GT(brick.b, brick.r);
}

} // namespace
} // namespace tilemap_test
