#pragma once
// Fires its object's weapon when the object's health dies. The death is raised on every client, so
// every peer asks; only the host's request fires, the others stop at the weapon's server-only guard.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"

class Health;
class WeaponBase;

class FireOnDie final : public engine::Component {
public:
    void Awake() override;

private:
    engine::Ref<WeaponBase> m_weapon;
    engine::Ref<Health> m_health;
    engine::Subscription m_died;
};
