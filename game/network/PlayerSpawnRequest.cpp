/*
 * Tries on every update until AddPlayer reports success; a refused request is repeated, and an
 * existing player prevents one.
 */
#include "game/network/PlayerSpawnRequest.hpp"

#include "engine/net/NetworkClient.hpp"

void PlayerSpawnRequest::Update() {
    engine::NetworkClient* const client = engine::NetworkClient::activeInstance();
    if (m_requested || client == nullptr || !client->isConnected() || !client->isReady() ||
        client->localPlayer() != nullptr) {
        return;
    }
    m_requested = client->AddPlayer();
}
