/*
 * Turns a use into a throw with a delayed shot: the throw call goes to the clients, the one-shot
 * behaviour is reset, and `Fire` is scheduled by name. Returning true makes the hands let go.
 */
#include "game/world/items/BombItem.hpp"

#include "game/core/utils/ComponentExtensions.hpp"
#include "game/enemies/ais/StaticOneShotAI.hpp"
#include "game/enemies/weapons/WeaponBase.hpp"

#include <nlohmann/json.hpp>

void BombItem::OnAwake() {
    m_staticOneShotAi = ComponentExtensions::GetRequiredComponent<StaticOneShotAI>(*this);
    m_weapon = ComponentExtensions::GetRequiredComponent<WeaponBase>(*this);
}

bool BombItem::ServerUse() {
    RpcUse();
    if (StaticOneShotAI* const ai = m_staticOneShotAi.get()) {
        ai->ServerReset();
    }
    // Set only where `ServerUse` runs, so a remote client's description keeps reporting false.
    m_lit = true;
    Invoke(FIRE_INVOKE, m_activationDelay, [this] { Fire(); });
    return true;
}

void BombItem::Fire() {
    if (WeaponBase* const weapon = m_weapon.get()) {
        weapon->ServerFire();
    }
}

void BombItem::Describe(nlohmann::json& out) const {
    ThrowableItem::Describe(out);
    out["lit"] = m_lit;
}
