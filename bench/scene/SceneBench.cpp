// The real player playground, run headless as the game runs it (input, physics, tweens, the UI's touch
// controls, sound, the offline host and its player) while a scripted player runs back and forth across
// the map and jumps, so the camera, the drifting hills and the character's animation all move. Prints
// the median milliseconds per frame of the update (everything but drawing) and of the drawing in
// SDL's software renderer, without and with the camera's lens effect (alternate frames).
//
//     build/bin/bench_scene [frames=600] [width=1280] [height=720]

#include "bench/support/GameRun.hpp"
#include "bench/support/Timing.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/net/NetworkClient.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/render/RenderSystem.hpp"
#include "game/camera/Distortion.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int WARM_UP_FRAMES = 120;
// Half a lap: the player runs one way for this many frames, jumping three times, then back.
constexpr int HALF_LAP = 150;

} // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(2, std::atoi(argv[1])) : 600;
    const int width = argc > 2 ? std::max(16, std::atoi(argv[2])) : 1280;
    const int height = argc > 3 ? std::max(16, std::atoi(argv[3])) : 720;
    engine::Log::SetConsoleMinimumLevel(engine::LogLevel::Warning);
    engine::Engine engine({true, std::filesystem::temp_directory_path() / "zet-bench-scene"});
    if (!bench::InstallGame(engine, bench::RunningBackAndForth(WARM_UP_FRAMES + frames, HALF_LAP), width,
                            height) ||
        !engine.scenes().LoadScene("PlayerPlayground") || !bench::StartOfflineHost()) {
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
