/*
 * Keeps the sprite the body carries at Awake as the standing pose, then sets that or the airborne
 * one in each LateUpdate, as the ground sensor says.
 */
#include "game/enemies/looks/AirborneSprite.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/enemies/checkers/HorizontalChecker.hpp"

void AirborneSprite::Awake() {
    m_ground = ComponentExtensions::GetRequiredComponent<HorizontalChecker>(*this);
    if (m_body) {
        m_standing = m_body->sprite();
    }
}

void AirborneSprite::LateUpdate() {
    const HorizontalChecker* const ground = m_ground.get();
    if (ground == nullptr || !m_body) {
        return;
    }
    m_body->setSprite(ground->Any() ? m_standing : m_airborne);
}
