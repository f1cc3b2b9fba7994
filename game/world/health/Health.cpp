/*
 * Carries damage from the dealer's peer to the server and the outcome back to the clients.
 * `ApplyDamage` drops the kind and sends a command, `ServerApplyDamage` does the subtraction, and
 * the two client handlers record the event before raising it for listeners. `Start` overwrites the
 * value with the maximum, and until it runs the value is 0 and `IsDead` reads true.
 */
#include "game/world/health/Health.hpp"

#include "engine/core/EventRecorder.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/net/NetworkGuards.hpp"
#include "game/network/NetworkExtensions.hpp"

#include <nlohmann/json.hpp>

const engine::RemoteCall Health::s_cmdApplyDamage =
    RegisterCommand<Health>("CmdApplyDamage", &Health::ServerApplyDamage, {.requiresOwnership = false});
const engine::RemoteCall Health::s_rpcDamageApplied =
    RegisterRpc<Health>("RpcDamageApplied", &Health::ClientDamageApplied);
const engine::RemoteCall Health::s_rpcDied = RegisterRpc<Health>("RpcDied", &Health::ClientOnDied);

void Health::Start() {
    m_currentValue = m_maxValue;
}

void Health::ApplyDamage(std::int32_t damage, DamageType /*damageType*/) {
    CmdApplyDamage(damage);
}

void Health::CmdApplyDamage(std::int32_t damage) {
    SendCommand(s_cmdApplyDamage, damage);
}

void Health::ResetHealth() {
    m_currentValue = m_maxValue;
}

// With a maximum of 3 and two hits of 2, the first leaves 1 and sends only the damage call; the
// second leaves -1 and sends the damage call, then the death call.
void Health::ServerApplyDamage(std::int32_t damage) {
    m_currentValue -= damage;
    RpcDamageApplied();
    if (m_currentValue > 0) {
        return;
    }
    RpcDied();
    // Removal comes last, so the death call is sent while the object still exists.
    if (m_destroyOnDie) {
        NetworkExtensions::DestroyNetworkObject(gameObject());
    }
}

void Health::RpcDamageApplied() {
    SendRpc(s_rpcDamageApplied);
}

void Health::RpcDied() {
    SendRpc(s_rpcDied);
}

void Health::ClientDamageApplied() {
    Record("damage");
    DamageApplied.Invoke();
}

void Health::ClientOnDied() {
    Record("died");
    ClientDied();
    Died.Invoke();
}

void Health::ClientDied() {
    engine::RequireClient("System.Void Health::ClientDied()");
}

void Health::Record(const char* event) const {
    nlohmann::json fields = {{"event", event}, {"netId", netId()}, {"object", gameObject().name()}};
    // Only the server's value follows the damage, so a remote client's record leaves it out.
    if (isServer()) {
        fields["value"] = m_currentValue;
    }
    engine::EventRecorder::Record("health", std::move(fields));
}

void Health::Describe(nlohmann::json& out) const {
    out["netId"] = netId();
    out["value"] = m_currentValue;
    out["maxValue"] = m_maxValue;
    out["isDead"] = IsDead();
    out["destroyOnDie"] = m_destroyOnDie;
}
