#pragma once
// A drop shadow for a sprite: a child sprite showing the same picture in a dark tint, slightly down
// and to the right and one step behind it in drawing order. It is built once, when the scene starts;
// later changes of the sprite are not followed.

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"

namespace engine {
class SpriteRenderer;
class Transform;
} // namespace engine

class SpriteShadow : public engine::Component {
public:
    // Settings. The shadow's position relative to the sprite, in the sprite object's local units.
    engine::Vector2 m_offset{0.15f, -0.15f};
    engine::Color m_color{0.0f, 0.0f, 0.0f, 0.25f};

    // Builds the shadow from the sprite as it is now.
    virtual void Init();
    // The shadow's sprite once built, else none.
    engine::SpriteRenderer* shadow() const { return m_shadow.get(); }

    void Awake() override;
    void Start() override;

protected:
    // Makes the shadow object and returns its transform; none when there is no sprite to copy.
    engine::Transform* CreateShadow();

private:
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
    engine::Ref<engine::SpriteRenderer> m_shadow;
};
