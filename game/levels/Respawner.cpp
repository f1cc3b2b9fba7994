/*
 * Turns the death of the local player into a request for a new one. OnPlayerDied starts the delay,
 * AllowRespawn then opens the gate m_canRespawn, and Update watches for fresh input while it is
 * open. RespawnPlayer closes the gate again.
 */
#include "game/levels/Respawner.hpp"

#include "engine/core/EventRecorder.hpp"
#include "engine/input/Input.hpp"
#include "engine/net/NetworkClient.hpp"
#include "engine/net/NetworkGuards.hpp"

#include <nlohmann/json.hpp>

void Respawner::Awake() {
    Messenger::RegisterAll(this);
}

const Messenger::HandlerTable& Respawner::handlerTable() const {
    static const Messenger::HandlerTable table{{Events::ClientLocalOnPlayerDied, &Respawner::OnPlayerDied}};
    return table;
}

void Respawner::OnPlayerDied() {
    StartRoutine("AllowRespawn", AllowLater());
}

engine::Routine Respawner::AllowLater() {
    co_await engine::WaitForSeconds{DELAY};
    AllowRespawn();
}

void Respawner::AllowRespawn() {
    m_canRespawn = true;
    // Whatever is held now is taken as held since the death: it counts once released and pressed again.
    m_horizontalDown = true;
    m_verticalDown = true;
}

// Only a step from zero to non-zero counts. With `held` false at first, the readings 0, 1, 1, 0,
// -1 give false, true, false, false, true. A jump from 1 straight to -1 is no new press, since the
// axis was never seen at zero.
bool Respawner::FreshPress(float axis, bool& held) {
    if (axis == 0.0f) {
        held = false;
        return false;
    }
    if (held) {
        return false;
    }
    held = true;
    return true;
}

void Respawner::Update() {
    if (!m_canRespawn) {
        return;
    }
    if (FreshPress(engine::Input::GetAxisRaw("Horizontal"), m_horizontalDown) ||
        FreshPress(engine::Input::GetAxisRaw("Vertical"), m_verticalDown) ||
        engine::Input::GetButtonDown("Jump") || engine::Input::GetButtonDown("Hands")) {
        RespawnPlayer();
    }
}

void Respawner::RespawnPlayer() {
    if (!engine::RequireClient("System.Void Respawner::RespawnPlayer()")) {
        return;
    }
    // Closed before the request, so one opening of the gate leads to at most one new player; the
    // next needs AllowRespawn again.
    m_canRespawn = false;
    engine::NetworkClient* const client = engine::NetworkClient::activeInstance();
    // A player object that already exists also stops the request, so this device does not ask for
    // a second one.
    if (client != nullptr && client->isConnected() && client->localPlayer() == nullptr) {
        engine::EventRecorder::Record("player", {{"event", "respawn"}});
        client->AddPlayer();
    }
}

void Respawner::Describe(nlohmann::json& out) const {
    out["canRespawn"] = m_canRespawn;
    out["horizontalDown"] = m_horizontalDown;
    out["verticalDown"] = m_verticalDown;
}
