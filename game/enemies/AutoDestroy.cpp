/*
 * Leads the timer started in Start and the two optional contact callbacks to the same Remove.
 */
#include "game/enemies/AutoDestroy.hpp"

#include "engine/core/GameObject.hpp"
#include "game/network/NetworkExtensions.hpp"

void AutoDestroy::Start() {
    Invoke("Remove", m_delay, [this] { Remove(); });
}

void AutoDestroy::OnCollisionEnter2D(const engine::Collision2D& /*collision*/) {
    if (m_reactToCollision) {
        Remove();
    }
}

void AutoDestroy::OnTriggerEnter2D(engine::Collider2D& /*other*/) {
    if (m_reactToTrigger) {
        Remove();
    }
}

void AutoDestroy::Remove() {
    // An object with a network identity must go through the network helper; a purely local one is
    // destroyed directly.
    if (NetworkExtensions::GetNetworkIdentity(this) != nullptr) {
        NetworkExtensions::DestroyNetworkObject(gameObject());
    } else {
        engine::Destroy(gameObject());
    }
}
