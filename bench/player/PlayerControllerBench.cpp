// The cost of the player's contact sensor per physics step with 1, 10 and 100 player bodies on a
// tile-layer floor: each body runs back and forth between two pillars, so its rays meet floor and
// walls. Prints, per body count, the rays cast in a step, the median microseconds all the sensors
// take per step (and per body and per ray), and the median of the physics step itself beside it.
//
//     build/bin/bench_player [steps=500]

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/tilemap/TileLayer.hpp"
#include "engine/tilemap/TileLayerGroup.hpp"
#include "engine/tilemap/TileSet.hpp"
#include "game/player/Controller2D.hpp"
#include "game/player/PlayerTemplate.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

// Cells from one pillar to the next; a body runs in the two cells between them.
constexpr int BAY = 3;
constexpr float RUN_SPEED = 6.0f;

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// A floor row under `bays` bays, with a pillar three cells high between neighbouring bays.
bool BuildFloor(int bays) {
    const auto tiles = engine::TileSet::Load("art/tiles/tileset");
    if (!tiles) {
        return false;
    }
    auto& group = engine::GameObject::Create("Map").AddComponent<engine::TileLayerGroup>();
    engine::TileLayer& ground = group.AddLayer("Ground", tiles);
    ground.gameObject().setLayer(GROUND_LAYER);
    ground.setSolid(true);
    const auto soil = engine::TileData::Brush(tiles->FindBrush("Ground")->id());
    for (int x = 0; x <= bays * BAY; ++x) {
        ground.SetTile(x, 0, soil);
        for (int y = 1; x % BAY == 0 && y <= 3; ++y) {
            ground.SetTile(x, y, soil);
        }
    }
    ground.Rebuild();
    return true;
}

// A body of the player's size and settings with its sensor, in the middle of bay `bay`.
Controller2D& AddBody(int bay) {
    engine::GameObject& object = engine::GameObject::Create("Body");
    object.SetActive(false);
    object.setLayer(PLAYER_LAYER);
    object.transform().setPosition({static_cast<float>(bay * BAY) + 1.5f, 1.7f});
    auto& body = object.AddComponent<engine::Rigidbody2D>();
    body.setFreezeRotation(true);
    body.setGravityScale(5.8f);
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.setSize({0.8f, 1.3f});
    box.setFriction(0.0f);
    auto& controller = object.AddComponent<Controller2D>();
    controller.m_collisionMask = 1 << GROUND_LAYER;
    object.SetActive(true);
    return controller;
}

// Runs each body towards its facing side and turns it round at a wall, as the movement would.
void Steer(Controller2D& controller) {
    auto& flags = controller.m_collisions;
    float direction = flags.m_faceDir == 0 ? 1.0f : static_cast<float>(flags.m_faceDir);
    if (flags.m_left || flags.m_right) {
        direction = flags.m_left ? 1.0f : -1.0f;
    }
    auto* body = controller.GetComponent<engine::Rigidbody2D>();
    body->setVelocity({direction * RUN_SPEED, body->velocity().y});
}

void Measure(int bodies, int steps) {
    engine::Engine engine({true, std::filesystem::temp_directory_path() / "zet-bench-player"});
    engine::InstallPhysics(engine);
    engine::LayerMask::SetLayerName(GROUND_LAYER, "Ground");
    if (!BuildFloor(bodies)) {
        std::printf("the tile set cannot be loaded; is ZET_ASSETS_DIR / ZET_BAKED_DIR set?\n");
        return;
    }
    std::vector<Controller2D*> controllers;
    for (int i = 0; i < bodies; ++i) {
        controllers.push_back(&AddBody(i));
    }
    engine::Physics2D::setAutoSimulation(false);
    engine.RunFrame(0.0f); // starts the components; a zero frame owes no physics step

    using Clock = std::chrono::steady_clock;
    const float step = engine::Time::fixedDeltaTime();
    std::vector<double> sensorTimes;
    std::vector<double> physicsTimes;
    long long wallContacts = 0;
    for (int i = 0; i < steps; ++i) {
        const auto start = Clock::now();
        for (Controller2D* controller : controllers) {
            controller->FixedUpdate();
        }
        const auto sensed = Clock::now();
        for (Controller2D* controller : controllers) {
            wallContacts += controller->m_collisions.m_left || controller->m_collisions.m_right ? 1 : 0;
            Steer(*controller);
        }
        const auto steered = Clock::now();
        engine::Physics2D::Simulate(step);
        const auto simulated = Clock::now();
        sensorTimes.push_back(std::chrono::duration<double, std::micro>(sensed - start).count());
        physicsTimes.push_back(std::chrono::duration<double, std::micro>(simulated - steered).count());
    }
    int rays = 0;
    for (const Controller2D* controller : controllers) {
        rays += controller->horizontalRayCount() + controller->verticalRayCount();
    }
    const double sensor = Median(sensorTimes);
    std::printf("%7d %10d %14.2f %14.3f %12.1f %14.2f %14lld\n", bodies, rays, sensor, sensor / bodies,
                sensor * 1000.0 / rays, Median(physicsTimes), wallContacts);
}

} // namespace

int main(int argc, char** argv) {
    const int steps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
    engine::Log::SetConsoleMinimumLevel(engine::LogLevel::Warning);
    std::printf("player contact sensor, %d physics steps of 0.02 s per row (medians)\n", steps);
    std::printf("%7s %10s %14s %14s %12s %14s %14s\n", "bodies", "rays/step", "sensors us", "us/body",
                "ns/ray", "physics us", "wall contacts");
    for (const int bodies : {1, 10, 100}) {
        Measure(bodies, steps);
    }
    return 0;
}
