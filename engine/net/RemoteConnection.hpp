#pragma once
// RemoteConnection: a link to a peer in another process, over ENet. On the server it stands for one
// client of the ENetServer; on a client it stands for the server.

#include "engine/net/NetworkConnection.hpp"

namespace engine {

class ENetClient;
class ENetServer;

class RemoteConnection final : public NetworkConnection {
public:
    RemoteConnection(ENetServer& server, std::uint32_t connectionId);
    explicit RemoteConnection(ENetClient& client);

    std::string address() const override;
    void Disconnect(DisconnectReason reason) override;

private:
    void SendPacket(NetChannel channel, std::span<const std::uint8_t> packet) override;

    ENetServer* m_server = nullptr;
    ENetClient* m_client = nullptr;
};

} // namespace engine
