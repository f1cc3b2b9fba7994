#pragma once
// Builders of the scenes that belong to no subsystem of their own: the loader shown at launch and
// the engine playground.

#include <string_view>

namespace engine {
class Scene;
class GameObject;
class Sprite;
} // namespace engine

#include "engine/core/Color.hpp"
#include "engine/core/Vector2.hpp"

#include <memory>

void BuildSceneLoader(engine::Scene& scene);
void BuildPlayground(engine::Scene& scene);
void BuildPlayerPlayground(engine::Scene& scene);

// A new object with a sprite stretched to `size` world units, tinted and placed at `position`.
engine::GameObject& CreateSpriteObject(std::string_view name, std::string_view sprite,
                                       engine::Vector2 position, engine::Vector2 size,
                                       engine::Color tint = engine::Color::white(), int sortingOrder = 0,
                                       engine::Vector2 pivot = {0.5f, 0.5f});
