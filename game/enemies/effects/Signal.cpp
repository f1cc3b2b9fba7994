/*
 * Each call sets one of two colours on the renderer; no state is kept, so repeating a call is
 * harmless.
 */
#include "game/enemies/effects/Signal.hpp"

#include "engine/render/SpriteRenderer.hpp"

void Signal::Activate() {
    if (engine::SpriteRenderer* const renderer = m_spriteRenderer.get()) {
        renderer->setColor(m_activate);
    }
}

void Signal::Deactivate() {
    if (engine::SpriteRenderer* const renderer = m_spriteRenderer.get()) {
        renderer->setColor(m_deactivate);
    }
}
