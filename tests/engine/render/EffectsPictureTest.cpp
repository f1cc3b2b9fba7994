/*
 * Draws a small scene with blocks, particle effects and a lens effect on a headless 1280x720
 * device, saves it as a picture and checks a few of its pixels. The functions at the top each
 * build one effect's settings, and AddEffect() puts them on a new object. The test then moves a
 * smoke trail and a missile together for 14 frames and asks for a screenshot, which the next frame
 * writes. The pixel checks are loose where particles matter and exact in the middle of the sky.
 */
#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ImageEffect.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace engine {
namespace {

// Both the camera's background and the reference for the sky checks at the end, so the two cannot
// drift apart.
constexpr Color SKY{0.494f, 0.784f, 0.941f, 1.0f};
constexpr Color INK{0.114f, 0.149f, 0.231f, 1.0f};

void AddBlock(const std::string& name, const std::shared_ptr<const Sprite>& sprite, Vector2 centre,
              Vector2 size, Color color) {
    GameObject& block = GameObject::Create(name);
    block.transform().setPosition(centre);
    // The size is a factor on the sprite's own size; the scene is laid out for sprites one unit
    // across.
    block.transform().setLocalScale({size.x, size.y, 1});
    auto& renderer = block.AddComponent<SpriteRenderer>();
    renderer.setSprite(sprite);
    renderer.setColor(color);
}

ParticleSystem& AddEffect(const std::string& name, Vector2 position, const ParticleSettings& settings) {
    GameObject& object = GameObject::Create(name);
    object.transform().setPosition(position);
    auto& system = object.AddComponent<ParticleSystem>();
    system.settings() = settings;
    // Puts the particles in front of the blocks, which keep the default order.
    system.setSortingOrder(10);
    return system;
}

// A burst that does not repeat and comes from the first frame, with a fixed seed.
ParticleSettings OneShot(int count) {
    ParticleSettings settings;
    settings.duration = 1.0f;
    settings.looping = false;
    // With no steady rate, the burst at time 0 is the sole source of particles.
    settings.rateOverTime = 0.0f;
    settings.bursts = {{0.0f, count}};
    // A fixed seed gives the same particles on each run, which the pixel count in the test needs.
    settings.useAutoRandomSeed = false;
    settings.randomSeed = 11;
    return settings;
}

// Landing dust: sandy puffs thrown sideways along the ground that slow down, swell and fade.
ParticleSettings Dust() {
    ParticleSettings dust = OneShot(18);
    dust.shape.angle = 80.0f;
    dust.shape.radius = 0.3f;
    dust.startSpeed = {2.0f, 5.0f};
    dust.startLifetime = {0.4f, 0.65f};
    dust.startSize = {0.5f, 0.9f};
    dust.startColor = Color{0.93f, 0.86f, 0.72f, 0.85f};
    dust.drag = 5.0f;
    // A negative factor turns gravity round, so the dust drifts slightly upwards.
    dust.gravityModifier = -0.05f;
    dust.simulationSpace = ParticleSpace::World;
    // The pairs are a point in the particle's life from 0 to 1 and a factor on its start size: a
    // puff begins at 0.6 and ends at 1.5 times that size.
    dust.sizeOverLifetime = {{0.0f, 0.6f}, {0.25f, 1.0f}, {1.0f, 1.5f}};
    // The first list, for colour, is empty and leaves the start colour alone; the second fades the
    // alpha to 0.
    dust.colorOverLifetime = {{}, {{0.0f, 1.0f}, {0.6f, 0.8f}, {1.0f, 0.0f}}};
    return dust;
}

// A double jump's puff: a white ring blown out from under the character.
ParticleSettings AirPuff() {
    ParticleSettings puff = OneShot(16);
    puff.shape.type = ParticleShape::Type::Circle;
    puff.shape.radius = 0.1f;
    puff.startSpeed = {3.0f, 3.6f};
    puff.startLifetime = 0.45f;
    puff.startSize = {0.35f, 0.55f};
    puff.startColor = Color{1.0f, 1.0f, 1.0f, 0.85f};
    puff.drag = 6.0f;
    puff.simulationSpace = ParticleSpace::World;
    puff.colorOverLifetime = {{}, {{0.0f, 1.0f}, {1.0f, 0.0f}}};
    return puff;
}

// The flash of an explosion: one big glow added onto what is behind, gone in a blink.
ParticleSettings Flash() {
    ParticleSettings flash = OneShot(1);
    // Without speed the glow stays centred on the explosion.
    flash.startSpeed = 0.0f;
    flash.startLifetime = 0.35f;
    flash.startSize = 3.5f;
    flash.startColor = Color{1.0f, 0.55f, 0.2f, 0.9f};
    flash.blend = BlendMode::Additive;
    flash.sizeOverLifetime = {{0.0f, 0.5f}, {0.3f, 1.0f}};
    flash.colorOverLifetime = {{}, {{0.0f, 1.0f}, {1.0f, 0.0f}}};
    return flash;
}

// Its sparks: small crisp dots, hot, falling and reddening as they cool.
ParticleSettings Sparks(std::shared_ptr<const Sprite> dot) {
    ParticleSettings sparks = OneShot(60);
    sparks.shape.type = ParticleShape::Type::Point;
    sparks.startSpeed = {3.0f, 10.0f};
    sparks.startLifetime = {0.3f, 0.7f};
    sparks.startSize = {0.14f, 0.3f};
    sparks.gravityModifier = 1.2f;
    sparks.simulationSpace = ParticleSpace::World;
    sparks.sprite = std::move(dot);
    // The colour runs from pale yellow through orange to red, while the alpha stays full until 0.8
    // of the life, so the sparks stay crisp almost to the end.
    sparks.colorOverLifetime = {
        {{0.0f, {1.0f, 0.95f, 0.7f, 1}}, {0.5f, {1.0f, 0.65f, 0.1f, 1}}, {1.0f, {0.95f, 0.3f, 0.05f, 1}}},
        {{0.0f, 1.0f}, {0.8f, 1.0f}, {1.0f, 0.0f}}};
    sparks.sizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.4f}};
    return sparks;
}

// The smoke a missile leaves behind: world-space, so it stays where the missile was.
ParticleSettings Trail() {
    // Does not start from OneShot(), because the trail has to emit steadily while it moves.
    ParticleSettings trail;
    // At 60 frames per second this is a little over three puffs a frame.
    trail.rateOverTime = 200.0f;
    trail.shape.type = ParticleShape::Type::Point;
    trail.startSpeed = {0.1f, 0.5f};
    trail.startLifetime = 0.7f;
    trail.startSize = {0.5f, 0.7f};
    trail.startColor = Color{0.9f, 0.9f, 0.92f, 0.6f};
    trail.simulationSpace = ParticleSpace::World;
    trail.sizeOverLifetime = {{0.0f, 0.5f}, {1.0f, 1.3f}};
    trail.colorOverLifetime = {{}, {{0.0f, 1.0f}, {1.0f, 0.0f}}};
    trail.useAutoRandomSeed = false;
    trail.randomSeed = 5;
    return trail;
}

// The playground's look at the reference resolution, with dust, an air puff, sparks and a smoke
// trail, seen through the camera's lens effect. Kept as fx_playground.png in the build folder for a
// look by eye.
TEST(EffectsPicture, PlaygroundWithParticlesThroughTheLens) {
    HeadlessEngine engine;
    auto& render = engine.AddSystem(std::make_unique<RenderSystem>(RenderDevice::CreateHeadless(1280, 720)));
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.transform().setPosition({0, 2, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    // 18 units on 720 pixels make 40 pixels per unit, so the view covers x from -16 to 16 and y
    // from -7 to 11. The ground loop below fills exactly that width.
    camera.setOrthographicSize(9.0f);
    camera.setBackgroundColor(SKY);
    auto lens = std::make_shared<Material>(ImageEffect::DISTORTION_SHADER);
    lens->SetFloat("_AberrationIntensity", 6.0f);
    lens->SetFloat("_VignetteIntensity", 0.45f);
    cameraObject.AddComponent<ImageEffect>().setMaterial(lens);

    const auto square = Sprite::Load("debug/white_square", {0.5f, 0.5f}, 64.0f);
    const auto circle = Sprite::Load("debug/circle", {0.5f, 0.5f}, 64.0f);
    for (int x = -16; x <= 16; ++x) {
        AddBlock("grass", square, {static_cast<float>(x), -6.0f}, {1.0f, 1.0f}, {0.36f, 0.72f, 0.33f, 1});
        AddBlock("earth", square, {static_cast<float>(x), -7.0f}, {1.0f, 1.0f}, {0.55f, 0.38f, 0.25f, 1});
    }
    for (int x = -2; x <= 2; ++x) {
        AddBlock("shelf", square, {static_cast<float>(x), -2.0f}, {1.0f, 0.6f}, {0.55f, 0.38f, 0.25f, 1});
    }
    // The body is 1.2 high, so its feet are at -4.9 - 0.6 = -5.5, the top of the grass. The dust
    // starts at that same height.
    AddBlock("runner", square, {-6.0f, -4.9f}, {0.8f, 1.2f}, INK);
    AddBlock("runner head", circle, {-6.0f, -3.9f}, {0.9f, 0.9f}, INK);
    AddBlock("jumper", square, {3.0f, 1.0f}, {0.8f, 1.2f}, INK);
    AddBlock("mine", circle, {8.0f, -5.2f}, {0.7f, 0.5f}, {0.8f, 0.2f, 0.2f, 1});

    AddEffect("dust", {-6.0f, -5.5f}, Dust());
    AddEffect("air puff", {3.0f, 0.3f}, AirPuff());
    AddEffect("flash", {8.0f, -5.0f}, Flash());
    AddEffect("sparks", {8.0f, -5.0f}, Sparks(circle));
    ParticleSystem& trail = AddEffect("trail", {-13.0f, 6.0f}, Trail());
    GameObject& missile = GameObject::Create("missile");
    missile.transform().setPosition({-13.0f, 6.0f});
    missile.transform().setLocalScale({0.7f, 0.25f, 1});
    missile.AddComponent<SpriteRenderer>().setSprite(square);
    missile.GetComponent<SpriteRenderer>()->setColor(INK);
    // One above the order of the effects, so the missile is drawn over its own smoke.
    missile.GetComponent<SpriteRenderer>()->setSortingOrder(11);

    // 14 frames and the one for the screenshot make 0.25 s, less than the flash's life of 0.35 s
    // and the sparks' shortest of 0.3 s, so both are still in the picture.
    for (int frame = 0; frame < 14; ++frame) {
        const Vector3 ahead =
            trail.transform().position() + Vector3{0.5f, 0.05f * static_cast<float>(frame % 3 - 1), 0};
        trail.transform().setPosition(ahead);
        missile.transform().setPosition(ahead);
        engine.RunFrame(1.0f / 60.0f);
    }
    const std::filesystem::path shot = std::filesystem::path(ZET_BINARY_DIR) / "fx_playground.png";
    render.RequestScreenshot(shot);
    // The request is served while a frame is drawn, so the file is there only after this one.
    engine.RunFrame(1.0f / 60.0f);
    ASSERT_TRUE(std::filesystem::exists(shot));
    const Image frame = render.device().ReadFrame();

    // Target pixels count from the top left, as the image does. The point lands on (960, 620), so
    // the window of 80 by 60 pixels to each side stays inside the picture.
    const Vector2 sparksAt = camera.view().worldToTarget().Apply({8.0f, -4.5f});
    int glowing = 0;
    for (int dy = -60; dy <= 60; ++dy) {
        for (int dx = -80; dx <= 80; ++dx) {
            const Color32 pixel =
                frame.At(static_cast<int>(sparksAt.x) + dx, static_cast<int>(sparksAt.y) + dy);
            // Much red, a fair amount of green and little blue picks out yellow and orange. The
            // sky fails on red and blue, the red mine on green.
            glowing += pixel.r > 200 && pixel.g > 110 && pixel.b < 120 ? 1 : 0;
        }
    }
    EXPECT_GT(glowing, 30) << "hot sparks and their glow over the sky";
    const Color32 sky = Color32::From(SKY);
    EXPECT_LT(frame.At(3, 3).b, sky.b - 60) << "the vignette darkens the corners";
    // An exact match, because the lens has to leave the middle alone; this spot is also clear of
    // blocks and trail.
    EXPECT_EQ(frame.At(640, 300), sky) << "the middle of the sky is untouched";
}

} // namespace
} // namespace engine
