#include "engine/net/RemoteConnection.hpp"

#include "engine/net/ENetClient.hpp"
#include "engine/net/ENetServer.hpp"

namespace engine {

RemoteConnection::RemoteConnection(ENetServer& server, std::uint32_t connectionId)
    : NetworkConnection(connectionId), m_server(&server) {}

RemoteConnection::RemoteConnection(ENetClient& client) : NetworkConnection(1), m_client(&client) {}

std::string RemoteConnection::address() const {
    return m_server != nullptr ? m_server->peerAddress(connectionId()) : std::string("server");
}

void RemoteConnection::Disconnect(DisconnectReason reason) {
    Flush();
    if (m_server != nullptr) {
        m_server->Disconnect(connectionId(), reason);
    } else {
        m_client->Disconnect();
    }
}

void RemoteConnection::SendPacket(NetChannel channel, std::span<const std::uint8_t> packet) {
    if (m_server != nullptr) {
        m_server->Send(connectionId(), channel, packet);
    } else {
        m_client->Send(channel, packet);
    }
}

} // namespace engine
