/*
 * Builds the child shadow once through the base class, then places it again on each update from
 * the sign of the parent's scale.
 */
#include "game/effects/EnemyShadow.hpp"

#include "engine/core/Transform.hpp"

void EnemyShadow::Init() {
    engine::Transform* shadow = CreateShadow();
    if (shadow != nullptr) {
        shadow->setLocalScale(engine::Vector3::one());
    }
    m_shadowTransform = shadow;
}

void EnemyShadow::Update() {
    engine::Transform* shadow = m_shadowTransform.get();
    if (shadow == nullptr) {
        return;
    }
    const engine::Vector3 scale = transform().localScale();
    // With scale.x = -1 and m_offset.x = 0.15 the local x is -0.15, which the mirrored parent
    // turns back into +0.15.
    shadow->setLocalPosition({scale.x >= 0.0f ? m_offset.x : -m_offset.x, m_offset.y * scale.y, 0.0f});
}
