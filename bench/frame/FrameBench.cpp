// The playground with 1000 dynamic bodies, run headless: prints the median milliseconds per fixed
// physics step and per frame (with drawing into the off-screen target every frame).
//
//     build/bin/bench_frame [frames=300] [bodies=1000]

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "game/scenes/GameContent.hpp"
#include "game/scenes/PlaygroundSpawner.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 300;
    const int bodies = argc > 2 ? std::atoi(argv[2]) : 1000;
    engine::Log::SetConsoleMinimumLevel(engine::LogLevel::Warning);
    engine::Engine engine({true, std::filesystem::temp_directory_path() / "zet-bench-frame"});
    engine::InstallPhysics(engine);
    auto& render = engine.AddSystem(
        std::make_unique<engine::RenderSystem>(engine::RenderDevice::CreateHeadless(1280, 720)));
    render.setDrawEveryFrame(true);
    RegisterGameContent();
    engine.scenes().LoadScene("Playground");
    engine.RunFrame(1.0f / 60);
    PlaygroundSpawner* spawner = engine::FindObjectOfType<PlaygroundSpawner>();
    spawner->m_limit = 0;
    spawner->Spawn(bodies - spawner->spawned());

    // The physics step is run by hand, timed on its own, then a frame (which then owes no step of
    // its own) does everything else: updates, routines and drawing.
    engine::Physics2D::setAutoSimulation(false);
    using Clock = std::chrono::steady_clock;
    const auto milliseconds = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };
    std::vector<double> frameTimes;
    std::vector<double> stepTimes;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = Clock::now();
        engine::Physics2D::Simulate(engine::Clock::FIXED_STEP);
        const auto stepped = Clock::now();
        engine.RunFrame(engine::Clock::FIXED_STEP);
        const auto end = Clock::now();
        stepTimes.push_back(milliseconds(start, stepped));
        frameTimes.push_back(milliseconds(start, end));
    }
    std::printf("bodies: %d, frames: %d\n", spawner->spawned(), frames);
    std::printf("median fixed step: %.3f ms\n", Median(stepTimes));
    std::printf("median frame (incl. step and drawing): %.3f ms\n", Median(frameTimes));
    return 0;
}
