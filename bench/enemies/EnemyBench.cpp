// Enemies at scale, run headless at the fixed step on an offline host: a floor 120 units wide between
// two walls with the host's player running back and forth on it, first alone and then among 200
// awake enemies of every kind that stays (frogs, runners, hover shooters, turrets, active turrets,
// missile launchers, laser gates and rhythm lasers, in turn along the floor), which patrol, look for
// the player and shoot at it. Prints the median milliseconds of a whole fixed step, and of its physics
// step and the rest of the frame apart (sensors, detectors, behaviours, weapons, synchronisers), for both.
//
//     build/bin/bench_enemies [steps=600]

#include "bench/support/FixedStepTimes.hpp"
#include "bench/support/GameRun.hpp"
#include "bench/support/Timing.hpp"
#include "bench/support/WalledFloor.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/EventRecorder.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/Subscription.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkServer.hpp"
#include "engine/physics/Physics2D.hpp"
#include "game/enemies/EnemyTemplates.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

namespace {

constexpr float FLOOR_WIDTH = 120.0f;
constexpr int ENEMIES = 200;
constexpr int HALF_LAP = 240;
constexpr int WARM_UP_STEPS = 150;

struct Kind {
    std::string_view templateName;
    // Height of its origin over the floor, world units.
    float lift;
};

// The kinds that stay in the level (a trap removes itself once it has gone off).
constexpr std::array<Kind, 8> KINDS = {{{FROG_TEMPLATE, 0.5f},
                                        {RUNNER_TEMPLATE, 0.5f},
                                        {HOVER_SHOOTER_TEMPLATE, 1.3f},
                                        {TURRET_TEMPLATE, 0.5f},
                                        {ACTIVE_TURRET_TEMPLATE, 0.5f},
                                        {MISSILE_LAUNCHER_TEMPLATE, 0.5f},
                                        {LASER_GATE_TEMPLATE, 0.5f},
                                        {LASER_TEMPLATE, 0.5f}}};

// The enemies, the kinds in turn along the floor, every other one facing left; false when one
// cannot be made.
bool PlaceEnemies() {
    const float spacing = (FLOOR_WIDTH - 6.0f) / static_cast<float>(ENEMIES);
    for (int i = 0; i < ENEMIES; ++i) {
        const Kind& kind = KINDS[static_cast<std::size_t>(i) % KINDS.size()];
        const engine::Vector3 position{4.0f + spacing * static_cast<float>(i), kind.lift, 0.0f};
        engine::GameObject* const enemy = engine::Resources::Instantiate(kind.templateName, position);
        if (enemy == nullptr) {
            return false;
        }
        if (i % 2 == 1) {
            enemy->transform().setLocalScale({-1.0f, 1.0f, 1.0f});
        }
        // The rhythm laser is not networked: each peer runs its own.
        if (enemy->GetComponent<engine::NetworkIdentity>() != nullptr &&
            !engine::NetworkServer::Get().Spawn(*enemy)) {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const int steps = argc > 1 ? std::max(2, std::atoi(argv[1])) : 600;
    engine::Log::SetConsoleMinimumLevel(engine::LogLevel::Error);
    engine::Engine engine({true, std::filesystem::temp_directory_path() / "zet-bench-enemies"});
    const int frames = 2 * (WARM_UP_STEPS + steps) + 100;
    if (!bench::InstallGame(engine, bench::RunningBackAndForth(frames, HALF_LAP), 1280, 720)) {
        return 1;
    }
    bench::BuildWalledFloor(FLOOR_WIDTH);
    if (!bench::StartOfflineHostWithPlayer(engine)) {
        return 1;
    }
    bench::TimeFixedSteps(engine, WARM_UP_STEPS);
    const bench::FixedStepTimes alone = bench::TimeFixedSteps(engine, steps);

    if (!PlaceEnemies()) {
        std::fprintf(stderr, "bench_enemies: cannot make the enemies\n");
        return 1;
    }
    bench::TimeFixedSteps(engine, WARM_UP_STEPS);
    int decisions = 0;
    const engine::Subscription counting = engine::EventRecorder::recorded().Add(
        [&decisions](const nlohmann::json& e) { decisions += e.value("type", "") == "enemy" ? 1 : 0; });
    const bench::FixedStepTimes among = bench::TimeFixedSteps(engine, steps);

    std::printf("enemies: a %.0f-unit floor, 1 player running, fixed steps: %d\n", FLOOR_WIDTH, steps);
    std::printf("median fixed step with no enemies: %.3f ms (physics %.3f ms, rest %.3f ms)\n",
                bench::Median(alone.Whole()), bench::Median(alone.physics), bench::Median(alone.rest));
    std::printf(
        "median fixed step with %d awake enemies of %zu kinds: %.3f ms (physics %.3f ms, rest %.3f ms)\n",
        ENEMIES, KINDS.size(), bench::Median(among.Whole()), bench::Median(among.physics),
        bench::Median(among.rest));
    std::printf("targets taken and lost and shots fired meanwhile: %d\n", decisions);
    return 0;
}
