#pragma once
// The client's half of acknowledged messages: a handler registered through it for a message type
// first sends the server the `ConfirmMessage` with the message's identifier and then runs the game's
// handler, so an acknowledgment says "received", not "handled". It sits on the network context
// object with its server half, `ZetServerMessaging`.

#include "engine/net/NetworkBehaviour.hpp"
#include "engine/net/NetworkClient.hpp"
#include "game/network/IConfirmable.hpp"

#include <concepts>
#include <functional>

namespace Network {

class ZetClientMessaging final : public engine::NetworkBehaviour {
public:
    // For connections the server has accepted; replaces an earlier handler of the same type.
    template <class T>
    requires std::derived_from<T, IConfirmable> && engine::NetMessage<T>
    void RegisterConfirmableHandler(std::function<void(const T&)> handler) {
        engine::NetworkClient::Get().RegisterHandler<T>(
            [handler = std::move(handler)](engine::NetworkConnection& /*connection*/, const T& message) {
                ConfirmReceive(message);
                handler(message);
            });
    }

    static void ConfirmReceive(const IConfirmable& message);
};

} // namespace Network
