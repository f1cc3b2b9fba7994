/*
 * The shot overwrites the body's velocity on the server, so earlier motion does not add up; at
 * scale x -1 an impulse of (3, 5) becomes (-3, 5).
 */
#include "game/enemies/weapons/ImpulseWeapon.hpp"

#include "engine/core/Transform.hpp"
#include "engine/net/NetworkGuards.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/core/utils/ComponentExtensions.hpp"

void ImpulseWeapon::Awake() {
    m_rb2D = ComponentExtensions::GetRequiredComponent<engine::Rigidbody2D>(*this);
}

void ImpulseWeapon::ServerShot() {
    if (!engine::RequireServer("System.Void ImpulseWeapon::ServerShot()")) {
        return;
    }
    if (engine::Rigidbody2D* const body = m_rb2D.get()) {
        body->setVelocity({m_impulse.x * transform().localScale().x, m_impulse.y});
    }
}
