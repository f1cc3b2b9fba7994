// A hand-made level's load through the real load protocol, from the request to the game start: the
// game alone at home asks for a level of the catalogue as a tap on the level list does, the server
// switches 0.25 s later, the level scene is built from its map text, its ready report comes back and
// the start follows 0.25 s after it. Frames run back to back at a fixed delta of 1/60 s, so the two
// waits cost simulated time, not wall time. Prints, for each level, the median over the loads of the
// protocol's span in simulated seconds, the wall time from the request to the start, and the wall
// time of the frame that builds the level scene.
//
//     build/bin/bench_load [loads per level=20]

#include "bench/support/GameRun.hpp"
#include "bench/support/Timing.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "game/core/data/Context.hpp"
#include "game/network/LoadMessages.hpp"
#include "game/network/LoadRequests.hpp"
#include "game/network/ServerRequest.hpp"
#include "game/network/ZetNetworkManager.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr float FRAME = 1.0f / 60.0f;
// No load takes this long; a run that gets there is broken.
constexpr int MAX_FRAMES = 600;

struct LoadFigures {
    std::vector<double> protocolSeconds;
    std::vector<double> wallMilliseconds;
    std::vector<double> buildMilliseconds;
};

// Runs frames until `done`, timing each; false when it never comes.
template <class Done> bool RunUntil(engine::Engine& engine, Done done, std::vector<double>* frameTimes) {
    for (int frame = 0; frame < MAX_FRAMES; ++frame) {
        if (done()) {
            return true;
        }
        const bench::Clock::time_point start = bench::Clock::now();
        engine.RunFrame(FRAME);
        if (frameTimes != nullptr) {
            frameTimes->push_back(bench::Milliseconds(start, bench::Clock::now()));
        }
    }
    return done();
}

} // namespace

int main(int argc, char** argv) {
    const int loads = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    engine::Log::SetConsoleEnabled(false);
    const auto data = std::filesystem::temp_directory_path() / "zet_bench_load";
    std::filesystem::remove_all(data);
    engine::Engine engine({.headless = true, .dataDirectory = data});
    if (!bench::InstallGame(engine, "{\"events\": []}", 1280, 720) || !bench::StartOfflineHost()) {
        return 1;
    }
    engine.scenes().LoadScene("SceneLoader");
    const auto atHome = [&engine] { return engine.scenes().activeScene().name() == "Home"; };
    if (!RunUntil(engine, atHome, nullptr)) {
        std::fprintf(stderr, "bench_load: the game never reached home\n");
        return 1;
    }
    Network::ZetNetworkManager& manager = *Network::ZetNetworkManager::Instance();
    bool started = false;
    const engine::Subscription start = manager.OnGameReady.Add([&started] { started = true; });

    const std::vector<LevelItemData>& levels = Context::LevelViewData().m_items;
    std::vector<LoadFigures> figures(levels.size());
    for (int round = 0; round < loads; ++round) {
        for (std::size_t level = 0; level < levels.size(); ++level) {
            Context::Instance()->OpenLevel(levels[level].m_id);
            Context::Instance()->SetCurrentLevelId(levels[level].m_id);
            started = false;
            const double simulatedFrom = engine::Time::unscaledTimeAsDouble();
            const bench::Clock::time_point wallFrom = bench::Clock::now();
            LoadRequests::Level(levels[level]);
            std::vector<double> frameTimes;
            if (!RunUntil(
                    engine, [&started] { return started; }, &frameTimes)) {
                std::fprintf(stderr, "bench_load: level %d never started\n", levels[level].m_id);
                return 1;
            }
            figures[level].wallMilliseconds.push_back(bench::Milliseconds(wallFrom, bench::Clock::now()));
            figures[level].protocolSeconds.push_back(engine::Time::unscaledTimeAsDouble() - simulatedFrom);
            figures[level].buildMilliseconds.push_back(
                *std::max_element(frameTimes.begin(), frameTimes.end()));
            ServerRequest::Send(ReturnHomeMessage{});
            RunUntil(
                engine, [&] { return !atHome(); }, nullptr);
            RunUntil(engine, atHome, nullptr);
        }
    }
    std::printf("level load, request to game start, median of %d loads each:\n", loads);
    for (std::size_t level = 0; level < levels.size(); ++level) {
        std::printf(
            "  level %zu: %.3f s of the protocol (simulated), %.1f ms wall, %.1f ms building the scene\n",
            level + 1, bench::Median(figures[level].protocolSeconds),
            bench::Median(figures[level].wallMilliseconds), bench::Median(figures[level].buildMilliseconds));
    }
    return 0;
}
