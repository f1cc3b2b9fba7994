#pragma once
// Counts an enemy's death on every client: the first time its health raises `Died` on a client,
// that client raises "ClientOnEnemyDied" on the bus (the level's summary counts enemies by it) and
// logs the death. A health announces each later request that leaves it at 0 or below again; those
// are not counted.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"

class Health;

class EnemyDeath final : public engine::Component {
public:
    bool IsCounted() const { return m_isCounted; }

    void Awake() override;
    void Describe(nlohmann::json& out) const override;

private:
    void HealthOnDied();

    engine::Ref<Health> m_health;
    engine::Subscription m_died;
    bool m_isCounted = false;
};
