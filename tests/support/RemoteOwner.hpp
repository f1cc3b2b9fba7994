#pragma once
// A client the server has not accepted, standing in for a remote client that owns an object: a test
// spawns an object with it as owner, or gives it authority, to see how the host treats what another
// client moves. What is sent to it goes nowhere.

#include "engine/net/ConnectionToClient.hpp"

#include <memory>
#include <string>

class RemoteOwner final : public engine::ConnectionToClient {
public:
    RemoteOwner() : ConnectionToClient(std::make_unique<Link>()) {}

private:
    class Link final : public engine::NetworkConnection {
    public:
        Link() : NetworkConnection(77) {}
        std::string address() const override { return "remote"; }
        void SendMessage(std::span<const std::uint8_t>, engine::NetChannel) override {}
        void SendCall(const engine::NetCall&, engine::NetChannel) override {}
        void Disconnect(engine::DisconnectReason) override {}
    };
};
