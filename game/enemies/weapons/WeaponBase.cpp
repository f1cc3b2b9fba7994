#include "game/enemies/weapons/WeaponBase.hpp"

#include "engine/net/NetworkGuards.hpp"

#include <nlohmann/json.hpp>

const engine::RemoteCall WeaponBase::s_rpcActivated =
    RegisterRpc<WeaponBase>("RpcActivated", &WeaponBase::ClientActivated);
const engine::RemoteCall WeaponBase::s_rpcReady =
    RegisterRpc<WeaponBase>("RpcReady", &WeaponBase::ClientReady);

void WeaponBase::ServerFire() {
    if (!engine::RequireServer("System.Void WeaponBase::ServerFire()") || !m_isReady) {
        return;
    }
    m_isReady = false;
    if (!StartRoutine(FIRE_ROUTINE, FireSequence())) {
        m_isReady = true;
    }
}

engine::Routine WeaponBase::FireSequence() {
    if (m_activationDelay > 0.0f) {
        co_await engine::WaitForSeconds{m_activationDelay};
    }
    ServerShot();
    RpcActivated();
    co_await engine::WaitForSeconds{m_reloadTime};
    m_isReady = true;
    RpcReady();
}

void WeaponBase::ServerReset() {
    if (!engine::RequireServer("System.Void WeaponBase::ServerReset()")) {
        return;
    }
    StopAllRoutines();
    m_isReady = true;
}

void WeaponBase::RpcActivated() {
    SendRpc(s_rpcActivated);
}

void WeaponBase::RpcReady() {
    SendRpc(s_rpcReady);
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
