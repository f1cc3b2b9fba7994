// A playground-sized frame drawn headless at 1280x720 every frame: 2000 tiles on a ground tile layer,
// the player's skeleton running and about 200 live particles (looping dust, repeated spark bursts and
// a world-space trail behind a moving emitter). Prints the median milliseconds per frame of the
// update (every component and particle system) and of the drawing, the latter without and with the
// camera's lens image effect (chromatic aberration and vignette).
//
//     build/bin/bench_render [frames=300]

#include "bench/support/Timing.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ImageEffect.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/skeleton/SkeletonData.hpp"
#include "engine/tilemap/TileLayer.hpp"
#include "engine/tilemap/TileLayerGroup.hpp"
#include "engine/tilemap/TileSet.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::GameObject;
using engine::ParticleSettings;
using engine::Vector2;

// Every frame advances the simulation by this much, however long it really took, so a slow machine
// simulates the same stretch of time as a fast one.
constexpr float FRAME = 1.0f / 60.0f;

// The settings are assigned over the component's own, and the reference is handed back because
// main moves the trail's emitter while it measures.
engine::ParticleSystem& AddParticles(Vector2 position, const ParticleSettings& settings) {
    GameObject& object = GameObject::Create("particles");
    object.transform().setPosition(position);
    auto& system = object.AddComponent<engine::ParticleSystem>();
    system.settings() = settings;
    return system;
}

// At 100 particles a second that live about 1 second on average (0.6 to 1.4), this system holds
// around 100 live particles, roughly half of the scene's total.
ParticleSettings Dust() {
    ParticleSettings dust;
    dust.rateOverTime = 100.0f;
    dust.startLifetime = {0.6f, 1.4f};
    dust.startSpeed = {1.0f, 3.0f};
    dust.startSize = {0.3f, 0.6f};
    dust.shape.angle = 70.0f;
    dust.drag = 3.0f;
    dust.startColor = Color{0.93f, 0.86f, 0.72f, 0.8f};
    dust.sizeOverLifetime = {{0.0f, 0.6f}, {1.0f, 1.4f}};
    dust.colorOverLifetime = {{}, {{0.0f, 1.0f}, {1.0f, 0.0f}}};
    return dust;
}

ParticleSettings Sparks() {
    ParticleSettings sparks;
    sparks.duration = 0.5f;
    sparks.rateOverTime = 0.0f;
    // With a rate of 0 the burst is the only source: 50 sparks at the start of each cycle of 0.5
    // s. The longest-lived last 0.6 s, so the end of one burst overlaps the start of the next and
    // the live count swings from frame to frame.
    sparks.bursts = {{0.0f, 50}};
    sparks.startLifetime = {0.3f, 0.6f};
    sparks.startSpeed = {3.0f, 9.0f};
    sparks.startSize = {0.1f, 0.2f};
    sparks.shape.type = engine::ParticleShape::Type::Point;
    sparks.gravityModifier = 1.0f;
    sparks.blend = engine::BlendMode::Additive;
    sparks.simulationSpace = engine::ParticleSpace::World;
    sparks.colorOverLifetime = {{{0.0f, {1.0f, 0.9f, 0.5f, 1}}, {1.0f, {0.9f, 0.2f, 0.05f, 1}}}, {}};
    return sparks;
}

// Emits one particle per frame at 60 frames a second; each lives 0.8 s, so about 48 are live at
// once.
ParticleSettings Trail() {
    ParticleSettings trail;
    trail.rateOverTime = 60.0f;
    trail.startLifetime = 0.8f;
    trail.startSpeed = 0.3f;
    trail.startSize = 0.5f;
    trail.shape.type = engine::ParticleShape::Type::Point;
    // Particles stay where they were emitted while the emitter moves on; in the emitter's own
    // space they would travel with it and leave no trail.
    trail.simulationSpace = engine::ParticleSpace::World;
    trail.colorOverLifetime = {{}, {{0.0f, 0.7f}, {1.0f, 0.0f}}};
    return trail;
}

} // namespace

int main(int argc, char** argv) {
    // Text that is not a number reads as 0 and is raised to 1.
    const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    engine::Log::SetConsoleMinimumLevel(engine::LogLevel::Warning);
    engine::Engine engine({true, std::filesystem::temp_directory_path() / "zet-bench-render"});
    auto& render = engine.AddSystem(
        std::make_unique<engine::RenderSystem>(engine::RenderDevice::CreateHeadless(1280, 720)));

    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.transform().setPosition({0.0f, 2.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.setOrthographicSize(9.0f);
    auto& lens = cameraObject.AddComponent<engine::ImageEffect>();
    auto distortion = std::make_shared<engine::Material>(engine::ImageEffect::DISTORTION_SHADER);
    distortion->SetFloat("_AberrationIntensity", 4.0f);
    distortion->SetFloat("_VignetteIntensity", 0.45f);
    lens.setMaterial(distortion);

    // 2000 ground tiles, 50 across and 40 down in steps, drawn by the Ground brush.
    const auto tiles = engine::TileSet::Load("art/tiles/tileset");
    // The brush lookup below goes through this pointer, so a failed load has to end the run here.
    if (!tiles) {
        return 1;
    }
    auto& group = GameObject::Create("Level").AddComponent<engine::TileLayerGroup>();
    engine::TileLayer& ground = group.AddLayer("Ground", tiles);
    const auto soil = engine::TileData::Brush(tiles->FindBrush("Ground")->id());
    for (int column = 0; column < 50; ++column) {
        for (int row = 0; row < 40; ++row) {
            // The integer division lifts the ground by one cell every five columns: columns 0 to 4
            // fill rows -46 to -7, and columns 45 to 49 fill rows -37 to 2.
            ground.SetTile(column - 25, row - 46 + column / 5, soil);
        }
    }
    // One rebuild after all 2000 cells are set, before the first frame runs.
    ground.Rebuild();

    GameObject& player = GameObject::Create("Player");
    player.transform().setPosition({-4.0f, 3.0f, 0.0f});
    player.transform().setLocalScale({1.3f, 1.3f, 1.0f});
    auto& skeleton = player.AddComponent<engine::SkeletonAnimation>();
    const auto data = engine::SkeletonData::Load("skeletons/player");
    const std::string look[] = {"head_kid", "body_shirt", "legs_sneakers"};
    // The skeleton gets its data first; the skin and the animation set next are both looked up by
    // names from that data.
    skeleton.Initialize(data);
    skeleton.SetSkin(data->ComposeSkin("player", look));
    skeleton.state().SetAnimation(0, "Run", true);

    AddParticles({-4.0f, 3.3f}, Dust());
    AddParticles({6.0f, 4.0f}, Sparks());
    engine::ParticleSystem& trail = AddParticles({-12.0f, 8.0f}, Trail());

    // Warm up until the particle counts settle.
    for (int frame = 0; frame < 90; ++frame) {
        engine.RunFrame(FRAME);
    }

    using bench::Clock;
    using bench::Median;
    using bench::Milliseconds;
    std::vector<double> updateTimes;
    std::vector<double> particleCounts;
    // Drawing times are kept apart by whether the lens was on, so each median describes one kind
    // of frame.
    std::vector<double> plainDrawTimes;
    std::vector<double> lensDrawTimes;
    for (int frame = 0; frame < frames; ++frame) {
        // Sweeps the emitter from -12 towards 12 in 120 frames, 0.2 units a frame, then jumps
        // back: frame 30 gives -6, frame 60 gives 0, frame 119 gives 11.8 and frame 120 gives -12
        // again.
        const float x = -12.0f + 24.0f * static_cast<float>(frame % 120) / 120.0f;
        trail.transform().setPosition({x, 8.0f, 0.0f});

        // Headless frames are not drawn unless asked, so the frame itself times the update alone.
        const auto start = Clock::now();
        engine.RunFrame(FRAME);
        // One reading closes the update's span and opens the drawing's, so the two lie end to end.
        const auto updated = Clock::now();
        render.setDrawEveryFrame(true);
        // Odd frames have the lens and even ones do not. Alternating, rather than running two
        // separate halves, spreads any drift in the scene or the machine over both medians.
        lens.setEnabled(frame % 2 == 1);
        render.Render();
        const auto drawn = Clock::now();
        // Has to be off again before the next RunFrame, which would otherwise draw as well and add
        // that cost to the update time.
        render.setDrawEveryFrame(false);

        updateTimes.push_back(Milliseconds(start, updated));
        (lens.enabled() ? lensDrawTimes : plainDrawTimes).push_back(Milliseconds(updated, drawn));
        // Counted after the last clock reading, so the search through the scene's particle systems
        // is in neither time.
        int live = 0;
        for (const engine::ParticleSystem* system : engine::FindObjectsOfType<engine::ParticleSystem>()) {
            live += system->particleCount();
        }
        particleCounts.push_back(live);
    }
    std::printf(
        "tiles: %d, the player's skeleton, live particles (median): %.0f, frames: %d, 1280x720 headless\n",
        ground.tileCount(), Median(particleCounts), frames);
    // Medians keep a few frames held up by the system from shifting the result, as they would
    // shift a mean.
    std::printf("median update: %.3f ms\n", Median(updateTimes));
    std::printf("median drawing: %.3f ms\n", Median(plainDrawTimes));
    std::printf("median drawing with the lens effect: %.3f ms\n", Median(lensDrawTimes));
    return 0;
}
