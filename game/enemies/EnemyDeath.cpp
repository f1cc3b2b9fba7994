/*
 * Listens to the object's health and turns its first Died into one log record and one bus event.
 */
#include "game/enemies/EnemyDeath.hpp"

#include "game/core/bus/Messenger.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/enemies/EnemyEvents.hpp"
#include "game/world/health/Health.hpp"

#include <nlohmann/json.hpp>

void EnemyDeath::Awake() {
    m_health = ComponentExtensions::GetRequiredComponent<Health>(*this);
    if (Health* const health = m_health.get()) {
        m_died = health->Died.Add([this] { HealthOnDied(); });
    }
}

void EnemyDeath::HealthOnDied() {
    if (m_isCounted) {
        return;
    }
    // Set before the event goes out, so a Died raised again while listeners run is not counted
    // twice.
    m_isCounted = true;
    EnemyEvents::Record(*this, "died");
    Messenger::Invoke(Events::ClientOnEnemyDied);
}

void EnemyDeath::Describe(nlohmann::json& out) const {
    out["isCounted"] = m_isCounted;
}
