// A level of the size the coming levels will have, run headless at the fixed step: a solid tile map
// 400 cells wide and 60 high (rolling ground, ledges and floating platforms, walls and a ceiling, with
// its drop shadow), four players running back and forth and jumping, and 200 crates and balls dropped
// along it. Prints how long building the map takes, the median milliseconds per fixed physics step and
// per frame of everything else (the components' fixed updates, updates and routines), and then the
// median software drawing of the level at 1280x720 through the play camera and its lens.
//
//     build/bin/bench_level [steps=600]

#include "bench/support/FixedStepTimes.hpp"
#include "bench/support/GameRun.hpp"
#include "bench/support/Timing.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/net/NetworkClient.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkServer.hpp"
#include "engine/net/NetworkStartPosition.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/tilemap/TileLayer.hpp"
#include "engine/tilemap/TileLayerGroup.hpp"
#include "engine/tilemap/TileSet.hpp"
#include "game/camera/PlayCamera.hpp"
#include "game/effects/TilemapShadow.hpp"
#include "game/player/PlayerTemplate.hpp"
#include "game/scenes/PlaygroundSpawner.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr int MAP_WIDTH = 400;
constexpr int MAP_HEIGHT = 60;
constexpr int PLAYERS = 4;
constexpr int ITEMS = 200;
constexpr int HALF_LAP = 240;
constexpr int WARM_UP_STEPS = 120;
constexpr int DRAWN_FRAMES = 120;
constexpr engine::Vector2 START{6.5f, 20.0f};

// The top of the ground at column x: rolling hills between about 6 and 22 cells high.
int GroundHeight(int x) {
    const auto column = static_cast<float>(x);
    return 14 + static_cast<int>(5.0f * std::sin(column * 0.045f) + 3.0f * std::sin(column * 0.19f));
}

bool IsSolid(int x, int y) {
    if (x == 0 || x == MAP_WIDTH - 1 || y == 0 || y == MAP_HEIGHT - 1) {
        return true;
    }
    if (y < GroundHeight(x)) {
        return true;
    }
    // A floating platform six cells wide every 25 columns, eight cells over the ground.
    const int platform = x % 25;
    return platform >= 10 && platform < 16 && y == GroundHeight(x - platform + 13) + 8;
}

// The map, built and given its colliders; the milliseconds that took.
double BuildMap() {
    const auto tiles = engine::TileSet::Load("art/tiles/tileset");
    const engine::TileBrush* const ground = tiles ? tiles->FindBrush("Ground") : nullptr;
    if (ground == nullptr) {
        return -1.0;
    }
    const auto start = bench::Clock::now();
    auto& group = engine::GameObject::Create("Level").AddComponent<engine::TileLayerGroup>();
    engine::TileLayer& layer = group.AddLayer("Ground", tiles);
    layer.gameObject().setLayer(GROUND_LAYER);
    layer.setSolid(true);
    for (int x = 0; x < MAP_WIDTH; ++x) {
        for (int y = 0; y < MAP_HEIGHT; ++y) {
            if (IsSolid(x, y)) {
                layer.SetTile(x, y, engine::TileData::Brush(ground->id()));
            }
        }
    }
    group.RebuildAll();
    const auto built = bench::Clock::now();
    layer.gameObject().AddComponent<TilemapShadow>();
    return bench::Milliseconds(start, built);
}

void AddCamera() {
    engine::GameObject& object = engine::GameObject::Create("Main Camera");
    object.setTag(engine::Camera::MAIN_CAMERA_TAG);
    object.transform().setPosition({START.x, START.y, -10.0f});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.setBackgroundColor({0.494f, 0.784f, 0.941f, 1.0f});
    camera.setOrthographicSize(6.0f);
    constexpr auto width = static_cast<float>(MAP_WIDTH);
    constexpr auto height = static_cast<float>(MAP_HEIGHT);
    PlayCamera::Add(camera, {width * 0.5f, height * 0.5f, width, height});
}

// The host's own player, then more owned by the same client, a few cells apart: all follow the input.
bool AddPlayers(engine::Engine& engine) {
    engine::GameObject& start = engine::GameObject::Create("Player Start");
    start.transform().setPosition(START);
    start.AddComponent<engine::NetworkStartPosition>();
    if (!bench::StartOfflineHostWithPlayer(engine)) {
        return false;
    }
    for (int frame = 0; frame < 20 && engine::NetworkClient::Get().localPlayer() == nullptr; ++frame) {
        engine.RunFrame(engine::Clock::FIXED_STEP);
    }
    engine::NetworkIdentity* const host = engine::NetworkClient::Get().localPlayer();
    if (host == nullptr) {
        return false;
    }
    for (int player = 1; player < PLAYERS; ++player) {
        const engine::Vector3 position{START.x + 3.0f * static_cast<float>(player), START.y, 0.0f};
        engine::GameObject* const extra = engine::Resources::Instantiate(PLAYER_TEMPLATE, position);
        if (extra == nullptr || !engine::NetworkServer::Get().Spawn(*extra, host->connectionToClient())) {
            return false;
        }
    }
    return true;
}

void DropItems() {
    auto& spawner = engine::GameObject::Create("Items").AddComponent<PlaygroundSpawner>();
    spawner.m_initialCount = ITEMS;
    spawner.m_limit = 0;
    spawner.m_left = 2.0f;
    spawner.m_right = MAP_WIDTH - 2.0f;
    spawner.m_height = 32.0f;
}

} // namespace

int main(int argc, char** argv) {
    const int steps = argc > 1 ? std::max(2, std::atoi(argv[1])) : 600;
    engine::Log::SetConsoleMinimumLevel(engine::LogLevel::Warning);
    engine::Engine engine({true, std::filesystem::temp_directory_path() / "zet-bench-level"});
    const int frames = WARM_UP_STEPS + steps + DRAWN_FRAMES + 40;
    if (!bench::InstallGame(engine, bench::RunningBackAndForth(frames, HALF_LAP), 1280, 720)) {
        return 1;
    }
    const double buildMilliseconds = BuildMap();
    AddCamera();
    if (buildMilliseconds < 0.0 || !AddPlayers(engine)) {
        std::fprintf(stderr, "bench_level: cannot build the level or make its players\n");
        return 1;
    }
    DropItems();
    for (int step = 0; step < WARM_UP_STEPS; ++step) {
        engine.RunFrame(engine::Clock::FIXED_STEP);
    }

    const bench::FixedStepTimes times = bench::TimeFixedSteps(engine, steps);

    auto& render = *engine.GetSystem<engine::RenderSystem>();
    std::vector<double> drawTimes;
    for (int frame = 0; frame < DRAWN_FRAMES; ++frame) {
        engine.RunFrame(engine::Clock::FIXED_STEP);
        const auto start = bench::Clock::now();
        render.setDrawEveryFrame(true);
        render.Render();
        render.setDrawEveryFrame(false);
        drawTimes.push_back(bench::Milliseconds(start, bench::Clock::now()));
    }

    int bodies = 0;
    for (const PlaygroundSpawner* spawner : engine::FindObjectsOfType<PlaygroundSpawner>()) {
        bodies += spawner->spawned();
    }
    std::printf("level %dx%d cells, %d players, %d dynamic items, fixed steps: %d\n", MAP_WIDTH, MAP_HEIGHT,
                PLAYERS, bodies, steps);
    std::printf("building the map (tiles, chunks, colliders): %.3f ms\n", buildMilliseconds);
    std::printf("median physics step: %.3f ms\n", bench::Median(times.physics));
    std::printf("median rest of the frame (fixed updates, updates): %.3f ms\n", bench::Median(times.rest));
    std::printf("median drawing at 1280x720 with the lens: %.3f ms\n", bench::Median(drawTimes));
    return 0;
}
