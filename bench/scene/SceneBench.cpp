// The real player playground, run headless as the game runs it (input, physics, tweens, the UI's touch
// controls, sound, the offline host and its player) while a scripted player runs back and forth across
// the map and jumps, so the camera, the drifting hills and the character's animation all move. Prints
// the median milliseconds per frame of the update (everything but drawing) and of the drawing in
// SDL's software renderer, without and with the camera's lens effect (alternate frames).
//
//     build/bin/bench_scene [frames=600] [width=1280] [height=720]

#include "bench/support/Timing.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/net/NetworkClient.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkManager.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/camera/Distortion.hpp"
#include "game/scenes/GameContent.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int WARM_UP_FRAMES = 120;
// Half a lap: the player runs one way for this many frames, jumping three times, then back.
constexpr int HALF_LAP = 150;

// Input events for `frames` frames of running back and forth.
std::string RunningScript(int frames) {
    std::string events;
    const auto add = [&events](int frame, const std::string& action) {
        events += (events.empty() ? "" : ",\n") + std::string("{\"frame\": ") + std::to_string(frame) + ", " +
                  action + "}";
    };
    for (int start = 0; start < frames; start += HALF_LAP) {
        const bool right = (start / HALF_LAP) % 2 == 0;
        add(start, std::string("\"axis\": \"Horizontal\", \"value\": ") + (right ? "1" : "-1"));
        for (int jump = 30; jump < HALF_LAP; jump += 45) {
            add(start + jump, "\"press\": \"Jump\"");
            add(start + jump + 14, "\"release\": \"Jump\"");
        }
    }
    return "{\"events\": [" + events + "]}";
}

bool InstallGame(engine::Engine& engine, int frames, int width, int height) {
    std::string error;
    auto script = engine::InputScript::Parse(RunningScript(frames), error);
    if (!script) {
        std::fprintf(stderr, "bench_scene: the running script is malformed: %s\n", error.c_str());
        return false;
    }
    engine::InstallInput(engine).SetScript(std::move(*script));
    auto device = engine::RenderDevice::CreateHeadless(width, height);
    if (!device) {
        return false;
    }
    engine.AddSystem(std::make_unique<engine::RenderSystem>(std::move(device)));
    engine::InstallPhysics(engine);
    engine::InstallTweens(engine);
    engine::ui::InstallUi(engine);
    engine::AudioSystem::Install(engine);
    RegisterGameContent();
    return engine.scenes().LoadScene("PlayerPlayground");
}

// The offline game: a host on loopback that takes only its own client, as a run without --host has.
bool StartOfflineHost() {
    engine::GameObject& object = engine::GameObject::Create("NetworkManager");
    engine::DontDestroyOnLoad(object);
    auto& manager = object.AddComponent<engine::NetworkManager>();
    manager.m_playerTemplate = "Player";
    manager.m_bindAddress = "127.0.0.1";
    manager.m_port = 0;
    manager.m_maxConnections = 1;
    return manager.StartHost();
}

} // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(2, std::atoi(argv[1])) : 600;
    const int width = argc > 2 ? std::max(16, std::atoi(argv[2])) : 1280;
    const int height = argc > 3 ? std::max(16, std::atoi(argv[3])) : 720;
    engine::Log::SetConsoleMinimumLevel(engine::LogLevel::Warning);
    engine::Engine engine({true, std::filesystem::temp_directory_path() / "zet-bench-scene"});
    if (!InstallGame(engine, WARM_UP_FRAMES + frames, width, height) || !StartOfflineHost()) {
        std::fprintf(stderr, "bench_scene: cannot start the player playground\n");
        return 1;
    }
    auto& render = *engine.GetSystem<engine::RenderSystem>();
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) {
        engine.RunFrame(FRAME);
    }
    Distortion* const lens = engine::FindObjectOfType<Distortion>();
    if (engine::NetworkClient::Get().localPlayer() == nullptr || lens == nullptr) {
        std::fprintf(stderr, "bench_scene: the playground has no player or no lens\n");
        return 1;
    }

    std::vector<double> updateTimes;
    std::vector<double> plainDrawTimes;
    std::vector<double> lensDrawTimes;
    std::vector<double> plainFrameTimes;
    std::vector<double> lensFrameTimes;
    engine::FrameStats busiest;
    for (int frame = 0; frame < frames; ++frame) {
        // Headless frames are not drawn unless asked, so the frame itself times the update alone.
        const auto start = bench::Clock::now();
        engine.RunFrame(FRAME);
        const auto updated = bench::Clock::now();
        lens->setEnabled(frame % 2 == 1);
        render.setDrawEveryFrame(true);
        render.Render();
        const auto drawn = bench::Clock::now();
        render.setDrawEveryFrame(false);

        updateTimes.push_back(bench::Milliseconds(start, updated));
        (lens->enabled() ? lensDrawTimes : plainDrawTimes).push_back(bench::Milliseconds(updated, drawn));
        (lens->enabled() ? lensFrameTimes : plainFrameTimes).push_back(bench::Milliseconds(start, drawn));
        if (render.device().stats().batches > busiest.batches) {
            busiest = render.device().stats();
        }
    }
    std::printf("player playground, %dx%d headless (software renderer), frames: %d, draw calls: %d (%d from "
                "tinted copies)\n",
                width, height, frames, busiest.batches, busiest.tintedCopies);
    std::printf("median update: %.3f ms\n", bench::Median(updateTimes));
    std::printf("median drawing without the lens: %.3f ms\n", bench::Median(plainDrawTimes));
    std::printf("median drawing with the lens: %.3f ms\n", bench::Median(lensDrawTimes));
    std::printf("median whole frame without the lens: %.3f ms\n", bench::Median(plainFrameTimes));
    std::printf("median whole frame with the lens: %.3f ms\n", bench::Median(lensFrameTimes));
    return 0;
}
