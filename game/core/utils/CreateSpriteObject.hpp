#pragma once
// A quick way for scene builders to place a picture: a new object with a sprite stretched to a size
// in world units, tinted and placed.

#include "engine/core/Color.hpp"
#include "engine/core/Vector2.hpp"

#include <string_view>

namespace engine {
class GameObject;
} // namespace engine

// A new object in the active scene with the sprite `sprite` stretched to `size` world units, tinted
// and placed at `position` (world units), drawn at `sortingOrder`.
engine::GameObject& CreateSpriteObject(std::string_view name, std::string_view sprite,
                                       engine::Vector2 position, engine::Vector2 size,
                                       engine::Color tint = engine::Color::white(), int sortingOrder = 0,
                                       engine::Vector2 pivot = {0.5f, 0.5f});
