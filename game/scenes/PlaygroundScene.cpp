/*
 * Builds a physics playground: a fixed camera, a sky, a walled pit with two ramps and a shelf, a
 * title, and a spawner that drops bodies into it. The blocks get colliders but no rigidbody, so
 * they stay put while the spawned bodies land on them. The layout is written as centres and sizes
 * in world units, so moving one block means checking its neighbours' edges.
 */
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/TextMesh.hpp"
#include "game/core/utils/CreateSpriteObject.hpp"
#include "game/core/utils/Palette.hpp"
#include "game/scenes/PlaygroundSpawner.hpp"
#include "game/scenes/SceneBuilders.hpp"

namespace {

constexpr engine::Color INK{0.114f, 0.149f, 0.231f, 1.0f};

// A static block: a sprite with a box collider of the same size.
void CreateBlock(std::string_view name, std::string_view sprite, engine::Vector2 center, engine::Vector2 size,
                 float rotation = 0.0f) {
    engine::GameObject& block = CreateSpriteObject(name, sprite, center, size);
    block.transform().setRotation(rotation);
    // The object is scaled to stretch the sprite; the collider's local box scales with it.
    const engine::Vector3 scale = block.transform().localScale();
    // Dividing by the scale cancels the stretch: a block 30 wide whose object is scaled by 15 gets
    // a local width of 2, and 2 * 15 is 30 again.
    block.AddComponent<engine::BoxCollider2D>().setSize({size.x / scale.x, size.y / scale.y});
}

} // namespace

void BuildPlayground(engine::Scene& /*scene*/) {
    engine::GameObject& camera = engine::GameObject::Create("Main Camera");
    camera.setTag(engine::Camera::MAIN_CAMERA_TAG);
    camera.transform().setPosition({0.0f, 2.0f, -10.0f});
    auto& view = camera.AddComponent<engine::Camera>();
    view.setBackgroundColor(Palette::SKY);
    view.setOrthographicSize(9.0f);

    // Order -100 keeps the sky behind the bodies, whose sorting orders start at 0.
    CreateSpriteObject("Sky", "playground/sky", {0.0f, 2.0f}, {36.0f, 20.0f}, engine::Color::white(), -100);
    // The top is at y = -5, where both walls begin; their inner faces at x = -13 and 13 enclose
    // the spawner's default band of -9 to 9.
    CreateBlock("Ground", "playground/block", {0.0f, -6.0f}, {30.0f, 2.0f});
    CreateBlock("Left Wall", "playground/wall", {-14.0f, 3.0f}, {2.0f, 16.0f});
    CreateBlock("Right Wall", "playground/wall", {14.0f, 3.0f}, {2.0f, 16.0f});
    // The ramps are tilted by opposite angles, -18 and 18 degrees, and the right one sits 2.5
    // units higher.
    CreateBlock("Left Ramp", "playground/block", {-8.0f, 0.0f}, {7.0f, 0.6f}, -18.0f);
    CreateBlock("Right Ramp", "playground/block", {8.0f, 2.5f}, {7.0f, 0.6f}, 18.0f);
    CreateBlock("Middle Shelf", "playground/block", {0.0f, -2.0f}, {4.0f, 0.6f});

    engine::GameObject& title = engine::GameObject::Create("Title");
    title.transform().setPosition({0.0f, 10.0f, 0.0f});
    auto& text = title.AddComponent<engine::TextMesh>();
    text.setText("Playground");
    text.setFontSize(64);
    text.setCharacterSize(0.15f);
    text.setAnchor(engine::TextAnchor::MiddleCenter);
    text.setColor(INK);

    engine::GameObject::Create("Spawner").AddComponent<PlaygroundSpawner>();
}
