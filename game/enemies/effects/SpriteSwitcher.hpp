#pragma once
// Swaps the sprite of its object's sprite renderer for another, once; nothing swaps it back.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <memory>

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

class SpriteSwitcher final : public engine::Component {
public:
    // Setting: the replacement.
    std::shared_ptr<const engine::Sprite> m_sprite;

    void Switch();

    void Awake() override;

private:
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
};
