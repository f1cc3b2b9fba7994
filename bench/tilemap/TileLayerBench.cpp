// Tile layers filling a 1280x720 headless screen while the camera scrolls across a 400 x 60 level:
// a bricks background, the ground with its drop-shadow copy, and platforms. Prints the draw calls and
// triangles of a frame, the median milliseconds per frame (drawing into the off-screen target every
// frame, which SDL's software renderer does pixel by pixel) and the part of it the layers themselves
// take to hand their cached triangles to the draw list, and what building costs: writing the level's
// cells, rebuilding it, and one painted cell (the editor's case).
//
//     build/bin/bench_tilemap [frames=300] [pixels per tile=64]

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/CameraView.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/tilemap/TileLayer.hpp"
#include "engine/tilemap/TileLayerGroup.hpp"
#include "engine/tilemap/TileSet.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

constexpr int WIDTH = 400;
constexpr int HEIGHT = 60;

// Takes a copy because nth_element reorders its input. The list must not be empty; `main` runs at
// least one frame, so there is a sample. For 300 samples it returns the one at index 150.
double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Rolling hills with holes, so brushes pick edges, corners and inner corners all over the level.
int GroundHeight(int x) {
    // The waves add at most 6 + 3 either way, so heights stay within 11 to 29 and the platforms
    // five cells higher still fit below HEIGHT.
    return 20 + static_cast<int>(std::lround(6.0 * std::sin(x * 0.09) + 3.0 * std::sin(x * 0.31)));
}

// The tile set must hold the brushes "Bricks", "Ground" and "Platform", as each lookup is
// dereferenced directly.
void FillLevel(engine::TileLayer& bricks, engine::TileLayer& ground, engine::TileLayer& platforms,
               const engine::TileSet& tiles) {
    const auto brick = engine::TileData::Brush(tiles.FindBrush("Bricks")->id());
    const auto soil = engine::TileData::Brush(tiles.FindBrush("Ground")->id());
    const auto platform = engine::TileData::Brush(tiles.FindBrush("Platform")->id());
    for (int x = 0; x < WIDTH; ++x) {
        const int top = GroundHeight(x);
        for (int y = 0; y < HEIGHT; ++y) {
            // A hole is one column wide and covers y = 9 to 11, at x = 5, 28, 51 and so on.
            if (y <= top && !(x % 23 == 5 && y > 8 && y < 12)) {
                ground.SetTile(x, y, soil);
            }
            // Bricks come in bands: of every 24 columns the first 8 stay empty and the next 16 are
            // filled, from y = 11 up.
            if (y > 10 && (x / 8) % 3 != 0) {
                bricks.SetTile(x, y, brick);
            }
        }
        // Platforms are five columns long and start every 17 columns. Each cell takes the height
        // of its own column, so a platform over a slope climbs in steps.
        if (x % 17 < 5) {
            platforms.SetTile(x, top + 5, platform);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    // atoi gives 0 for text that is not a number, which the clamp turns into one frame.
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    // The lower limit keeps the view narrower than the level: at 4 pixels a tile it is 1280 / 4 =
    // 320 tiles wide, which leaves 80 of the 400 for the camera to scroll. It also keeps the
    // divisor of the orthographic size above zero.
    const float pixelsPerTile = argc > 2 ? std::max(4.0f, static_cast<float>(std::atof(argv[2]))) : 64.0f;
    engine::Log::SetConsoleMinimumLevel(engine::LogLevel::Warning);
    engine::Engine engine({true, std::filesystem::temp_directory_path() / "zet-bench-tilemap"});
    engine::InstallPhysics(engine);
    auto& render = engine.AddSystem(
        std::make_unique<engine::RenderSystem>(engine::RenderDevice::CreateHeadless(1280, 720)));
    render.setDrawEveryFrame(true);

    const auto tiles = engine::TileSet::Load("art/tiles/tileset");
    if (!tiles) {
        return 1;
    }
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.setTag(engine::Camera::MAIN_CAMERA_TAG);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // Half of the 720 pixel screen height, in tiles: 360 / 64 = 5.625 at the default scale.
    camera.setOrthographicSize(360.0f / pixelsPerTile);

    auto& group = engine::GameObject::Create("Level").AddComponent<engine::TileLayerGroup>();
    engine::TileLayer& bricks = group.AddLayer("Background", tiles);
    bricks.setSortingOrder(-2);
    bricks.setTint({0.6f, 0.65f, 0.75f, 1.0f});
    engine::TileLayer& ground = group.AddLayer("Ground", tiles);
    ground.setSolid(true);
    engine::TileLayer& platforms = group.AddLayer("Platforms", tiles);
    // Writing the cells and rebuilding are timed apart, so a slow brush choice or outline shows up
    // in the rebuild figure and not in the fill.
    const double fill = Milliseconds([&] { FillLevel(bricks, ground, platforms, *tiles); });
    const double fullRebuild = Milliseconds([&] { group.RebuildAll(); });

    // Made after the full rebuild has been timed, so that figure covers only the three layers of
    // the group. As a child of the ground it keeps its offset from it.
    auto& shadow =
        engine::GameObject::Create("Ground_shadow", &ground.transform()).AddComponent<engine::TileLayer>();
    shadow.transform().setLocalPosition({0.15f, -0.15f, 0.0f});
    shadow.setTileSet(tiles);
    // Draws between the bricks at -2 and the ground, whose order is left at its default.
    shadow.setSortingOrder(-1);
    shadow.setTint({0, 0, 0, 0.2f});
    // The switch is static and so not tied to one layer. It goes back on right after the shadow is
    // rebuilt, and the ground's rebuild timed below runs with it on.
    engine::TileLayer::setCarriedObjectsEnabled(false);
    shadow.CopyTilesWithoutBrushes(ground);
    shadow.Rebuild();
    engine::TileLayer::setCarriedObjectsEnabled(true);

    // Paints the empty cell just above the surface: column 200 has height 13, so the cell is y =
    // 14. The time includes finding the brush as well as the rebuild of the ground.
    const double paintRebuild = Milliseconds([&] {
        ground.SetTile(200, GroundHeight(200) + 1, engine::TileData::Brush(tiles->FindBrush("Ground")->id()));
        ground.Rebuild();
    });

    const float halfHeight = camera.orthographicSize();
    // The width follows from the 1280 x 720 screen: 5.625 * 16 / 9 gives 10 tiles to each side at
    // the default scale.
    const float halfWidth = halfHeight * 1280.0f / 720.0f;
    const std::vector<engine::TileLayer*> layers{&bricks, &shadow, &ground, &platforms};
    engine::DrawList drawList;
    std::vector<double> frameTimes;
    std::vector<double> collectTimes;
    int batches = 0;
    int triangles = 0;
    for (int frame = 0; frame < frames; ++frame) {
        // Moves a quarter of a tile per frame and wraps before the view passes the right end. At
        // 64 pixels a tile, x runs from 10 up to just under 390 and starts again after 380 / 0.25
        // = 1520 frames.
        const float x = halfWidth + std::fmod(frame * 0.25f, static_cast<float>(WIDTH) - 2 * halfWidth);
        cameraObject.transform().setPosition({x, 20.0f, -10.0f});
        frameTimes.push_back(Milliseconds([&] { engine.RunFrame(1.0f / 60.0f); }));
        const engine::Bounds2D visible = camera.view().worldBounds();
        // Repeats the layers' drawing into a list of its own, outside the timed frame, so the
        // measurement adds nothing to `frameTimes`. The visible bounds are read after the frame
        // has run with the new camera position.
        collectTimes.push_back(Milliseconds([&] {
            drawList.Clear();
            for (const engine::TileLayer* layer : layers) {
                layer->Draw(drawList, visible);
            }
        }));
        // Keeps the highest count of the run, unlike the times, which are medians.
        batches = std::max(batches, render.device().stats().batches);
        triangles = std::max(triangles, render.device().stats().triangles);
    }
    std::printf("level: %d x %d cells, 4 layers, %d ground outline chains\n", WIDTH, HEIGHT,
                ground.colliderChainCount());
    std::printf("screen: 1280x720 at %.0f pixels per tile (%.1f x %.1f tiles)\n", pixelsPerTile,
                2 * halfWidth, 2 * halfHeight);
    std::printf("draw calls per frame: %d (triangles: %d)\n", batches, triangles);
    std::printf("median frame: %.3f ms over %d frames, of which the tile layers' triangles: %.3f ms\n",
                Median(frameTimes), frames, Median(collectTimes));
    // The shadow's cells are left out of the count because FillLevel does not write them.
    std::printf("writing the level's %d cells: %.2f ms; rebuilding it: %.2f ms; one painted cell: %.3f ms\n",
                bricks.tileCount() + ground.tileCount() + platforms.tileCount(), fill, fullRebuild,
                paintRebuild);
    return 0;
}
