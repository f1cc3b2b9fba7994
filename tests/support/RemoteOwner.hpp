#pragma once
// A connection the server has not accepted, standing in for a remote client that owns an object: a
// test spawns an object with it as owner, or gives it authority, to see how the host treats what
// another client moves. What is sent to it goes nowhere.

#include "engine/net/NetworkConnection.hpp"

#include <string>

class RemoteOwner final : public engine::NetworkConnection {
public:
    RemoteOwner() : NetworkConnection(77) {}
    std::string address() const override { return "remote"; }
    void Disconnect(engine::DisconnectReason) override {}

protected:
    void SendPacket(engine::NetChannel, std::span<const std::uint8_t>) override {}
};
