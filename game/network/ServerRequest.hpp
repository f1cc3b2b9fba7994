#pragma once
// Sends a message to the server through this device's client, as every load request is sent: by the
// device where the player acted, host or joined client alike.

#include "engine/net/NetworkClient.hpp"

class ServerRequest {
public:
    // False when this device's client is not connected (the message is dropped).
    template <engine::NetMessage T> static bool Send(const T& message) {
        engine::NetworkClient* client = engine::NetworkClient::activeInstance();
        return client != nullptr && client->Send(message);
    }
};
