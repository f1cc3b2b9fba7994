/*
 * Listens for the local player's death and, after a delay, asks the network client for a new
 * player.
 */
#include "game/scenes/PlaygroundRespawn.hpp"

#include "engine/core/EventRecorder.hpp"
#include "engine/net/NetworkClient.hpp"

void PlaygroundRespawn::Awake() {
    Messenger::RegisterAll(this);
}

const Messenger::HandlerTable& PlaygroundRespawn::handlerTable() const {
    static const Messenger::HandlerTable table{
        {Events::ClientLocalOnPlayerDied, &PlaygroundRespawn::OnLocalPlayerDied},
    };
    return table;
}

void PlaygroundRespawn::OnLocalPlayerDied() {
    StartRoutine("Respawn", Respawn());
}

engine::Routine PlaygroundRespawn::Respawn() {
    co_await engine::WaitForSeconds{m_delay};
    engine::NetworkClient* const client = engine::NetworkClient::activeInstance();
    // Checked after the wait, because the connection or the player may have changed meanwhile: a
    // client that is gone or not ready, or one that already has a player, gets no request.
    if (client != nullptr && client->isReady() && client->localPlayer() == nullptr) {
        engine::EventRecorder::Record("player", {{"event", "respawn"}});
        client->AddPlayer();
    }
}
