/*
 * Latches a single shot on the server and mirrors its visible effects to clients. A detection
 * passes through DetectorOnTargetDetected, which sets the latch, sends the call that lights the
 * signal and switches the sprite, and fires the weapon. ServerReset goes the other way and opens
 * the latch again.
 */
#include "game/enemies/ais/StaticOneShotAI.hpp"

#include "engine/net/NetworkGuards.hpp"
#include "game/enemies/detectors/DetectorBase.hpp"
#include "game/enemies/effects/SpriteSwitcher.hpp"
#include "game/enemies/weapons/WeaponBase.hpp"

#include <nlohmann/json.hpp>

// Ties each call name to the handler that runs on clients; the Rpc methods send with these handles
// and the Client methods receive.
const engine::RemoteCall StaticOneShotAI::s_rpcTargetDetected =
    RegisterRpc<StaticOneShotAI>("RpcTargetDetected", &StaticOneShotAI::ClientTargetDetected);
const engine::RemoteCall StaticOneShotAI::s_rpcReset =
    RegisterRpc<StaticOneShotAI>("RpcReset", &StaticOneShotAI::ClientReset);

void StaticOneShotAI::Start() {
    if (!engine::RequireServer("System.Void StaticOneShotAI::Start()")) {
        return;
    }
    // Detector, weapon and sprite switcher are each optional here, so each is tested before use.
    if (DetectorBase* const detector = Detector()) {
        m_targetDetected = detector->TargetDetected.Add(
            [this](engine::Rigidbody2D* target) { DetectorOnTargetDetected(target); });
    }
}

void StaticOneShotAI::DetectorOnTargetDetected(engine::Rigidbody2D* /*target*/) {
    if (m_isActivated) {
        return;
    }
    // Set before the weapon fires, so a detection raised while firing finds the latch closed. No
    // call carries this flag to clients.
    m_isActivated = true;
    RpcTargetDetected();
    if (WeaponBase* const weapon = Weapon()) {
        weapon->ServerFire();
    }
}

void StaticOneShotAI::ServerReset() {
    if (!engine::RequireServer("System.Void StaticOneShotAI::ServerReset()")) {
        return;
    }
    RpcReset();
    m_isActivated = false;
    if (WeaponBase* const weapon = Weapon()) {
        weapon->ServerReset();
    }
}

void StaticOneShotAI::RpcTargetDetected() {
    SendRpc(s_rpcTargetDetected);
}

void StaticOneShotAI::RpcReset() {
    SendRpc(s_rpcReset);
}

void StaticOneShotAI::ClientTargetDetected() {
    ActivateSignal();
    if (::SpriteSwitcher* const switcher = SpriteSwitcher()) {
        switcher->Switch();
    }
}

void StaticOneShotAI::ClientReset() {
    DeactivateSignal();
}

void StaticOneShotAI::Describe(nlohmann::json& out) const {
    AIBase::Describe(out);
    out["isActivated"] = m_isActivated;
}
