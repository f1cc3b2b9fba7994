// Dynamic boxes and circles (half each) dropped into a walled pit, stepped headless: prints the
// median, 90th percentile and worst milliseconds per fixed physics step over the whole run (falling,
// piling up, settling) and the median of the last 100 steps (the settled pile).
//
//     build/bin/bench_physics [steps=500] [bodies=1000]

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector2;

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0.0;
    }
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<long>(index), values.end());
    return values[index];
}

void Wall(Vector2 center, Vector2 size) {
    GameObject& wall = GameObject::Create("Wall");
    wall.transform().setPosition(center);
    wall.AddComponent<engine::BoxCollider2D>().setSize(size);
}

// A grid of bodies above the pit, 25 to a row, alternating boxes and circles, each row shifted
// and turned a little so that the pile does not stack into columns.
void DropBodies(int count) {
    constexpr int PER_ROW = 25;
    for (int i = 0; i < count; ++i) {
        const int row = i / PER_ROW;
        const int column = i % PER_ROW;
        GameObject& body = GameObject::Create("Body");
        body.transform().setPosition(
            {-14.4f + 1.2f * static_cast<float>(column) + 0.3f * static_cast<float>(row % 2),
             2.0f + 1.2f * static_cast<float>(row)});
        body.transform().setRotation(static_cast<float>((i * 37) % 90));
        body.AddComponent<engine::Rigidbody2D>();
        if (i % 2 == 0) {
            body.AddComponent<engine::BoxCollider2D>().setSize({0.8f, 0.8f});
        } else {
            body.AddComponent<engine::CircleCollider2D>().setRadius(0.4f);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const int steps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
    const int bodies = argc > 2 ? std::max(0, std::atoi(argv[2])) : 1000;
    engine::Log::SetConsoleMinimumLevel(engine::LogLevel::Warning);
    engine::Engine engine({true, std::filesystem::temp_directory_path() / "zet-bench-physics"});
    engine::InstallPhysics(engine);
    engine::Physics2D::setAutoSimulation(false);

    Wall({0.0f, -0.5f}, {32.0f, 1.0f});
    Wall({-15.5f, 30.0f}, {1.0f, 61.0f});
    Wall({15.5f, 30.0f}, {1.0f, 61.0f});
    DropBodies(bodies);

    using Clock = std::chrono::steady_clock;
    std::vector<double> stepTimes;
    stepTimes.reserve(static_cast<std::size_t>(steps));
    for (int step = 0; step < steps; ++step) {
        const auto start = Clock::now();
        engine::Physics2D::Simulate(engine::Clock::FIXED_STEP);
        stepTimes.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    const std::vector<double> settled(stepTimes.end() - std::min<long>(100, steps), stepTimes.end());
    std::printf("bench_physics: %d bodies, %d steps of %.2f s\n", bodies, steps, engine::Clock::FIXED_STEP);
    std::printf("  ms per fixed step: median %.3f, p90 %.3f, max %.3f; settled pile median %.3f\n",
                Percentile(stepTimes, 0.5), Percentile(stepTimes, 0.9), Percentile(stepTimes, 1.0),
                Percentile(settled, 0.5));
    return 0;
}
