#pragma once
// Removes a one-shot weapon's object once it has fired: on `Activated`, on every peer, the object is
// hidden, and the server destroys it on all peers shortly after.

#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"
#include "engine/net/NetworkBehaviour.hpp"

class WeaponBase;

class SelfWeaponDestroy final : public engine::NetworkBehaviour {
public:
    void Awake() override;

private:
    engine::Ref<WeaponBase> m_weapon;
    engine::Subscription m_activated;
};
