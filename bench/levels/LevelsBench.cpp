// The fixed-step cost of each hand-made level as it is played: the game alone at home asks for the
// level as the level list does, and once it has started a second player joins the host's own on the
// same client, both running back and forth and jumping through the level's coins, doors, lifts,
// rings and distributors. Prints, for each level, its live components and the median milliseconds of
// the physics step and of the rest of the fixed step (the components' fixed updates, updates and
// routines), and which level costs most.
//
//     build/bin/bench_levels [steps=600]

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
#include "game/core/data/Context.hpp"
#include "game/network/LoadMessages.hpp"
#include "game/network/LoadRequests.hpp"
#include "game/network/ServerRequest.hpp"
#include "game/network/ZetNetworkManager.hpp"
#include "game/player/PlayerTemplate.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

// No load takes this long; a run that gets there is broken.
constexpr int MAX_FRAMES = 600;
constexpr int WARM_UP_STEPS = 60;
constexpr int HALF_LAP = 200;

template <class Done> bool RunUntil(engine::Engine& engine, Done done) {
    for (int frame = 0; frame < MAX_FRAMES && !done(); ++frame) {
        engine.RunFrame(engine::Clock::FIXED_STEP);
    }
    return done();
}

// A second player beside the host's own, owned by the same client, so it follows the same input.
bool AddSecondPlayer() {
    engine::NetworkIdentity* const host = engine::NetworkClient::Get().localPlayer();
    if (host == nullptr) {
        return false;
    }
    const engine::Vector3 at = host->transform().position();
    engine::GameObject* const second = engine::Resources::Instantiate(PLAYER_TEMPLATE, {at.x + 1.0f, at.y, 0.0f});
    return second != nullptr && engine::NetworkServer::Get().Spawn(*second, host->connectionToClient());
}

struct StepFigures {
    std::size_t components = 0;
    double physics = 0.0;
    double rest = 0.0;
};

// Times `steps` fixed steps after a warm-up, with the live components of the level.
StepFigures TimeSteps(engine::Engine& engine, int steps) {
    for (int step = 0; step < WARM_UP_STEPS; ++step) {
        engine.RunFrame(engine::Clock::FIXED_STEP);
    }
    const bench::FixedStepTimes times = bench::TimeFixedSteps(engine, steps);
    return {engine::FindObjectsOfType<engine::Component>().size(), bench::Median(times.physics),
            bench::Median(times.rest)};
}

} // namespace

int main(int argc, char** argv) {
    const int steps = argc > 1 ? std::max(2, std::atoi(argv[1])) : 600;
    engine::Log::SetConsoleEnabled(false);
    const auto data = std::filesystem::temp_directory_path() / "zet_bench_levels";
    std::filesystem::remove_all(data);
    engine::Engine engine({.headless = true, .dataDirectory = data});
    const int frames = 20 * (MAX_FRAMES + WARM_UP_STEPS + steps);
    if (!bench::InstallGame(engine, bench::RunningBackAndForth(frames, HALF_LAP), 1280, 720) ||
        !bench::StartOfflineHost()) {
        return 1;
    }
    const engine::Subscription continueAfterChests = bench::ContinueAfterEveryChest();
    engine.scenes().LoadScene("SceneLoader");
    const auto atHome = [&engine] { return engine.scenes().activeScene().name() == "Home"; };
    if (!RunUntil(engine, atHome)) {
        std::fprintf(stderr, "bench_levels: the game never reached home\n");
        return 1;
    }
    bool started = false;
    const engine::Subscription start =
        Network::ZetNetworkManager::Instance()->OnGameReady.Add([&started] { started = true; });
    std::printf("hand-made levels with two players, median of %d fixed steps:\n", steps);
    double worst = 0.0;
    int worstLevel = 0;
    for (const LevelItemData& level : Context::LevelViewData().m_items) {
        Context::Instance()->OpenLevel(level.m_id);
        Context::Instance()->SetCurrentLevelId(level.m_id);
        started = false;
        LoadRequests::Level(level);
        if (!RunUntil(engine, [&started] { return started; }) || !AddSecondPlayer()) {
            std::fprintf(stderr, "bench_levels: level %d never started with two players\n", level.m_id);
            return 1;
        }
        const StepFigures figures = TimeSteps(engine, steps);
        std::printf("  level %d: %zu live components, physics step %.3f ms, rest of the step %.3f ms, total %.3f ms\n",
                    level.m_id + 1, figures.components, figures.physics, figures.rest, figures.physics + figures.rest);
        if (figures.physics + figures.rest > worst) {
            worst = figures.physics + figures.rest;
            worstLevel = level.m_id + 1;
        }
        ServerRequest::Send(ReturnHomeMessage{});
        RunUntil(engine, [&] { return !atHome(); });
        RunUntil(engine, atHome);
    }
    std::printf("costliest: level %d, %.3f ms per fixed step of %.1f ms\n", worstLevel, worst,
                1000.0 * engine::Clock::FIXED_STEP);
    return 0;
}
