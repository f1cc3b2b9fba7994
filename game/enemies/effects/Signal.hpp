#pragma once
// Shows an alert state by colouring a sprite: the active colour while something is seen, the
// inactive one otherwise. Without a sprite renderer it does nothing.

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
class SpriteRenderer;
}

class Signal final : public engine::Component {
public:
    // Settings.
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
    engine::Color m_activate{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color m_deactivate{0.0f, 1.0f, 0.0f, 1.0f};

    void Activate();
    void Deactivate();
};
