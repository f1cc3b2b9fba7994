#include "engine/net/LocalConnection.hpp"

namespace engine {
namespace {
// The id of the host's own client on the server; remote clients count from 1.
constexpr std::uint32_t LOCAL_CONNECTION_ID = 0;
} // namespace

std::pair<std::unique_ptr<LocalConnection>, std::unique_ptr<LocalConnection>> LocalConnection::CreatePair() {
    auto state = std::make_shared<SharedState>();
    return {std::unique_ptr<LocalConnection>(new LocalConnection(state, true)),
            std::unique_ptr<LocalConnection>(new LocalConnection(state, false))};
}

LocalConnection::LocalConnection(std::shared_ptr<SharedState> state, bool serverEnd)
    : NetworkConnection(LOCAL_CONNECTION_ID), m_state(std::move(state)), m_serverEnd(serverEnd) {}

void LocalConnection::Disconnect(DisconnectReason /*reason*/) {
    m_state->closed = true;
}

void LocalConnection::DeliverQueued(const Receiver& receive) {
    for (const Packet& packet : std::exchange(m_serverEnd ? m_state->toServer : m_state->toClient, {})) {
        if (!receive(packet.bytes)) {
            return;
        }
    }
}

void LocalConnection::SendPacket(NetChannel channel, std::span<const std::uint8_t> packet) {
    if (m_state->closed) {
        return;
    }
    (m_serverEnd ? m_state->toClient : m_state->toServer)
        .push_back({channel, {packet.begin(), packet.end()}});
}

} // namespace engine
