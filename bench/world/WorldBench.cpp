// The world objects at scale, run headless at the fixed step on an offline host: a floor 120 units
// wide between two walls with 200 networked items on it (crates and balls, every one with its
// rigid-body synchroniser) and 20 bombs among them, and the host's player running back and forth.
// Prints the median milliseconds of the physics step and of the rest of a frame (the fixed updates
// of the synchronisers, updates, routines) while everything rests and rolls, and then while the 20
// bombs go off one after the other, blowing the items about.
//
//     build/bin/bench_world [steps=600]

#include "bench/support/FixedStepTimes.hpp"
#include "bench/support/GameRun.hpp"
#include "bench/support/Timing.hpp"
#include "bench/support/WalledFloor.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/net/NetworkServer.hpp"
#include "game/enemies/weapons/WeaponBase.hpp"
#include "game/world/WorldTemplates.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

namespace {

constexpr float FLOOR_WIDTH = 120.0f;
constexpr int ITEMS = 200;
constexpr int BOMBS = 20;
constexpr int HALF_LAP = 240;
constexpr int WARM_UP_STEPS = 150;
// Steps between two bombs going off.
constexpr int BLAST_INTERVAL = 10;

// `count` objects of a template spread along the floor, stacked two high where they crowd; spawned.
std::vector<engine::GameObject*> Place(std::string_view templateName, int count, float offset) {
    std::vector<engine::GameObject*> placed;
    const float spacing = (FLOOR_WIDTH - 4.0f) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const engine::Vector3 position{2.0f + offset + spacing * static_cast<float>(i), 0.6f + 0.8f * (i % 2),
                                       0.0f};
        engine::GameObject* const object = engine::Resources::Instantiate(templateName, position);
        if (object == nullptr || !engine::NetworkServer::Get().Spawn(*object)) {
            return {};
        }
        placed.push_back(object);
    }
    return placed;
}

} // namespace

int main(int argc, char** argv) {
    const int steps = argc > 1 ? std::max(2, std::atoi(argv[1])) : 600;
    engine::Log::SetConsoleMinimumLevel(engine::LogLevel::Warning);
    engine::Engine engine({true, std::filesystem::temp_directory_path() / "zet-bench-world"});
    const int frames = WARM_UP_STEPS + steps + BOMBS * BLAST_INTERVAL + 200;
    if (!bench::InstallGame(engine, bench::RunningBackAndForth(frames, HALF_LAP), 1280, 720)) {
        return 1;
    }
    bench::BuildWalledFloor(FLOOR_WIDTH);
    if (!bench::StartOfflineHostWithPlayer(engine)) {
        return 1;
    }
    const std::vector<engine::GameObject*> crates = Place(CRATE_TEMPLATE, ITEMS / 2, 0.0f);
    const std::vector<engine::GameObject*> balls = Place(BALL_TEMPLATE, ITEMS / 2, 0.3f);
    const std::vector<engine::GameObject*> bombs = Place(BOMB_TEMPLATE, BOMBS, 0.15f);
    if (crates.size() + balls.size() != ITEMS || bombs.size() != BOMBS) {
        std::fprintf(stderr, "bench_world: cannot make the items and bombs\n");
        return 1;
    }
    for (int step = 0; step < WARM_UP_STEPS; ++step) {
        engine.RunFrame(engine::Clock::FIXED_STEP);
    }

    const bench::FixedStepTimes calm = bench::TimeFixedSteps(engine, steps);
    const bench::FixedStepTimes blasts =
        bench::TimeFixedSteps(engine, BOMBS * BLAST_INTERVAL + 100, [&bombs](int step) {
            if (step % BLAST_INTERVAL == 0 && step / BLAST_INTERVAL < BOMBS) {
                if (auto* weapon =
                        bombs[static_cast<std::size_t>(step / BLAST_INTERVAL)]->GetComponent<WeaponBase>()) {
                    weapon->ServerFire();
                }
            }
        });

    std::printf("world: %d items and %d bombs on a %.0f-unit floor, 1 player, fixed steps: %d\n", ITEMS,
                BOMBS, FLOOR_WIDTH, steps);
    std::printf("median physics step: %.3f ms\n", bench::Median(calm.physics));
    std::printf("median rest of the frame (fixed updates, updates): %.3f ms\n", bench::Median(calm.rest));
    std::printf("median fixed step, both together: %.3f ms\n", bench::Median(calm.Whole()));
    std::printf("while the bombs go off: median %.3f ms, physics %.3f ms, rest %.3f ms\n",
                bench::Median(blasts.Whole()), bench::Median(blasts.physics), bench::Median(blasts.rest));
    return 0;
}
