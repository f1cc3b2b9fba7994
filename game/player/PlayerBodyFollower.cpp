/*
 * Checks in every physics step whether this peer simulates the body and switches it between
 * dynamic and kinematic when that changes.
 */
#include "game/player/PlayerBodyFollower.hpp"

#include "engine/net/NetworkTransform.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/core/utils/ComponentExtensions.hpp"

void PlayerBodyFollower::Awake() {
    m_sync = ComponentExtensions::GetRequiredComponent<engine::NetworkTransform>(*this);
    m_body = ComponentExtensions::GetRequiredComponent<engine::Rigidbody2D>(*this);
}

void PlayerBodyFollower::FixedUpdate() {
    if (!m_sync || !m_body) {
        return;
    }
    // Not spawned yet: nobody else moves it either.
    const bool simulatedHere = m_sync->netId() == 0 || m_sync->hasSyncAuthority();
    const bool kinematic = !simulatedHere;
    // Acting only on a difference lets authority change hands at run time without resetting the
    // velocity in every step.
    if (kinematic != m_body->isKinematic()) {
        m_body->setIsKinematic(kinematic);
        if (kinematic) {
            m_body->setVelocity({});
        }
    }
}
