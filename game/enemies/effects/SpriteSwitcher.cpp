/*
 * Awake looks the renderer up once, so Switch does nothing before it; later calls set the same
 * sprite again.
 */
#include "game/enemies/effects/SpriteSwitcher.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "game/core/utils/ComponentExtensions.hpp"

void SpriteSwitcher::Awake() {
    m_spriteRenderer = ComponentExtensions::GetRequiredComponent<engine::SpriteRenderer>(*this);
}

void SpriteSwitcher::Switch() {
    if (engine::SpriteRenderer* const renderer = m_spriteRenderer.get()) {
        renderer->setSprite(m_sprite);
    }
}
