// Generated levels: how long building one takes per complexity (the median and the slowest of 100
// seeds, with the median size of the level and the median time of its completability check), and
// the fixed step of the largest of them played in the real generator scene, asked for from home
// through the load protocol, the host's player running back and forth through it: first with every
// enemy and hazard kept awake (the optimisation's range covering the whole level), then with the
// optimisation's own range, once the far ones have had time to fall asleep.
//
//     build/bin/bench_generator [seeds=100] [steps=600]

#include "bench/support/FixedStepTimes.hpp"
#include "bench/support/GameRun.hpp"
#include "bench/support/Timing.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/net/NetworkClient.hpp"
#include "game/generator/GeneratedLevel.hpp"
#include "game/generator/LevelCheck.hpp"
#include "game/generator/scene/OptimizationCore.hpp"
#include "game/generator/scene/OptimizationHandler.hpp"
#include "game/core/singletons/Scenes.hpp"
#include "game/network/LoadMessages.hpp"
#include "game/network/ServerRequest.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

constexpr int COMPLEXITIES = 10;
constexpr int WARM_UP_STEPS = 150;
constexpr int HALF_LAP = 240;
// No load from the loader to home, or from the request to the level's start, takes this long.
constexpr int MAX_LOAD_FRAMES = 600;
// An optimisation range no generated level reaches across.
constexpr float WHOLE_LEVEL_RANGE = 1.0e6f;
// Steps that outlast a handler's delay, so every far object is asleep before the timing.
constexpr int FALL_ASLEEP_STEPS = 300;

struct Largest {
    int complexity = 1;
    int seed = 0;
    int cells = 0;
};

int GroundCells(const GeneratedLevel& level) {
    const GeneratorLayer* const ground =
        level.generator().m_tilemapGroup.FindLayer(TilemapGenerator::GROUND_LAYER_NAME);
    return ground == nullptr ? 0 : ground->width() * ground->height();
}

Largest TimeGeneration(const GeneratorContent& content, int seeds) {
    Largest largest;
    GeneratedLevel level(content);
    const auto carried = [&content](std::uint32_t value) { return content.m_legend.CarriedTemplate(value); };
    std::printf("complexity  median build  slowest build  median cells  median check\n");
    for (int complexity = 1; complexity <= COMPLEXITIES; ++complexity) {
        std::vector<double> builds;
        std::vector<double> checks;
        std::vector<double> cells;
        for (int seed = 1; seed <= seeds; ++seed) {
            const auto start = bench::Clock::now();
            level.Build(complexity, seed);
            const auto built = bench::Clock::now();
            LevelCheck::Check(level.generator().m_tilemapGroup, carried);
            builds.push_back(bench::Milliseconds(start, built));
            checks.push_back(bench::Milliseconds(built, bench::Clock::now()));
            const int size = GroundCells(level);
            cells.push_back(size);
            if (size > largest.cells) {
                largest = {complexity, seed, size};
            }
        }
        std::printf("%10d  %9.3f ms  %10.3f ms  %12.0f  %9.3f ms\n", complexity, bench::Median(builds),
                    *std::max_element(builds.begin(), builds.end()), bench::Median(cells),
                    bench::Median(checks));
    }
    return largest;
}

int AwakeHandlers(const OptimizationCore& core) {
    int awake = 0;
    for (const engine::Ref<OptimizationHandler>& handler : core.handlers()) {
        awake += handler.get() != nullptr && handler->gameObject().activeSelf() ? 1 : 0;
    }
    return awake;
}

void PrintTimes(const char* title, const bench::FixedStepTimes& times, int awake, int handlers) {
    std::printf("%s (%d of %d enemies and hazards awake): median fixed step %.3f ms (physics %.3f ms, rest "
                "of the frame %.3f ms)\n",
                title, awake, handlers, bench::Median(times.Whole()), bench::Median(times.physics),
                bench::Median(times.rest));
}

bool StepLevel(const Largest& largest, int steps) {
    engine::Engine engine({true, std::filesystem::temp_directory_path() / "zet-bench-generator"});
    const int frames = 2 * (WARM_UP_STEPS + steps) + FALL_ASLEEP_STEPS + 2 * MAX_LOAD_FRAMES;
    if (!bench::InstallGame(engine, bench::RunningBackAndForth(frames, HALF_LAP), 1280, 720)) {
        return false;
    }
    if (!bench::StartOfflineHost()) {
        return false;
    }
    // From home through the load protocol, as "continue" on a generated level's summary asks for it.
    engine.scenes().LoadScene("SceneLoader");
    const auto at = [&engine](std::string_view scene) { return engine.scenes().activeScene().name() == scene; };
    for (int frame = 0; frame < MAX_LOAD_FRAMES && !at(Scenes::HOME); ++frame) {
        engine.RunFrame(engine::Clock::FIXED_STEP);
    }
    if (!ServerRequest::Send(LoadGeneratorLevelMessage{1, largest.complexity, largest.seed})) {
        return false;
    }
    for (int frame = 0; frame < MAX_LOAD_FRAMES && !(at(Scenes::GENERATOR) && engine::Time::timeScale() > 0.0f);
         ++frame) {
        engine.RunFrame(engine::Clock::FIXED_STEP);
    }
    for (int step = 0; step < WARM_UP_STEPS; ++step) {
        engine.RunFrame(engine::Clock::FIXED_STEP);
    }
    OptimizationCore* const core = OptimizationCore::SceneInstance();
    if (!at(Scenes::GENERATOR) || engine::NetworkClient::Get().localPlayer() == nullptr || core == nullptr) {
        return false;
    }
    const int handlers = static_cast<int>(core->handlers().size());
    const float range = core->m_activeDistance;

    core->m_activeDistance = WHOLE_LEVEL_RANGE;
    bench::TimeFixedSteps(engine, WARM_UP_STEPS);
    const int allAwake = AwakeHandlers(*core);
    const bench::FixedStepTimes awake = bench::TimeFixedSteps(engine, steps);

    core->m_activeDistance = range;
    bench::TimeFixedSteps(engine, FALL_ASLEEP_STEPS);
    const int nearAwake = AwakeHandlers(*core);
    const bench::FixedStepTimes optimised = bench::TimeFixedSteps(engine, steps);

    std::printf("largest level: complexity %d seed %d, %d cells, fixed steps: %d\n", largest.complexity,
                largest.seed, largest.cells, steps);
    PrintTimes("every enemy awake", awake, allAwake, handlers);
    PrintTimes("optimisation on", optimised, nearAwake, handlers);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    const int steps = argc > 2 ? std::max(2, std::atoi(argv[2])) : 600;
    engine::Log::SetConsoleMinimumLevel(engine::LogLevel::Warning);
    const std::optional<GeneratorContent> content = GeneratorContent::Load();
    if (!content) {
        std::fprintf(stderr, "bench_generator: the generator's content could not be loaded\n");
        return 1;
    }
    const Largest largest = TimeGeneration(*content, seeds);
    if (!StepLevel(largest, steps)) {
        std::fprintf(stderr, "bench_generator: cannot play the largest level\n");
        return 1;
    }
    return 0;
}
