/*
 * Runs the fire cycle on the server and passes its moments to the clients. ServerFire starts
 * FireSequence, which calls the derived class's ServerShot between its two waits; each Rpc method
 * sends a call whose Client counterpart raises the matching event. m_isReady is the gate:
 * ServerFire closes it, and the end of the routine or ServerReset opens it again.
 */
#include "game/enemies/weapons/WeaponBase.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/net/NetworkGuards.hpp"
#include "engine/net/NetworkServer.hpp"
#include "game/effects/Root.hpp"
#include "game/enemies/EnemyEvents.hpp"

#include <nlohmann/json.hpp>

const engine::RemoteCall WeaponBase::s_rpcArming =
    RegisterRpc<WeaponBase>("RpcArming", &WeaponBase::ClientArming);
const engine::RemoteCall WeaponBase::s_rpcActivated =
    RegisterRpc<WeaponBase>("RpcActivated", &WeaponBase::ClientActivated);
const engine::RemoteCall WeaponBase::s_rpcReady =
    RegisterRpc<WeaponBase>("RpcReady", &WeaponBase::ClientReady);

void WeaponBase::ServerFire() {
    if (!engine::RequireServer("System.Void WeaponBase::ServerFire()") || !m_isReady) {
        return;
    }
    m_isReady = false;
    // If the routine does not start, nothing would reach the line that ends the cycle, so the gate
    // is opened again here.
    if (!StartRoutine(FIRE_ROUTINE, FireSequence())) {
        m_isReady = true;
    }
}

engine::Routine WeaponBase::FireSequence() {
    // A delay of zero or less skips both the wait and the Arming event. A random offset can cause
    // this: 0.05 with an offset of -0.1 gives -0.05.
    if (m_activationDelay > 0.0f) {
        RpcArming(m_activationDelay);
        co_await engine::WaitForSeconds{m_activationDelay};
    }
    ServerShot();
    EnemyEvents::Record(*this, "fire", {{"weapon", typeName()}});
    RpcActivated();
    co_await engine::WaitForSeconds{m_reloadTime};
    m_isReady = true;
    RpcReady();
}

void WeaponBase::ServerReset() {
    if (!engine::RequireServer("System.Void WeaponBase::ServerReset()")) {
        return;
    }
    // Stops all routines, not just the fire cycle. The stopped cycle never reaches its last lines,
    // so the flag must be set here.
    StopAllRoutines();
    m_isReady = true;
}

engine::GameObject* WeaponBase::SpawnUnderRoot(std::string_view templateName, engine::Vector3 position,
                                               float rotation,
                                               const std::function<void(engine::GameObject&)>& prepare) {
    engine::GameObject* const object =
        engine::Resources::Instantiate(templateName, position, rotation, &Root::Transform());
    if (object == nullptr) {
        return nullptr;
    }
    // Runs before the spawn, so what it sets, such as a bullet's velocity, is in place by then.
    if (prepare) {
        prepare(*object);
    }
    engine::NetworkServer::Get().Spawn(*object);
    return object;
}

void WeaponBase::RpcArming(float seconds) {
    SendRpc(s_rpcArming, seconds);
}

void WeaponBase::RpcActivated() {
    SendRpc(s_rpcActivated);
}

void WeaponBase::RpcReady() {
    SendRpc(s_rpcReady);
}

void WeaponBase::ClientArming(float seconds) {
    Arming.Invoke(seconds);
}

void WeaponBase::ClientActivated() {
    Activated.Invoke();
}

void WeaponBase::ClientReady() {
    Ready.Invoke();
}

void WeaponBase::Describe(nlohmann::json& out) const {
    out["isReady"] = m_isReady;
    out["activationDelay"] = m_activationDelay;
    out["reloadTime"] = m_reloadTime;
}
