#include "engine/net/ENetServer.hpp"

#include "engine/net/ENetPeers.hpp"

#include <enet/enet.h>

namespace engine {
namespace {

// Peers beyond the maximum still need a slot to be connected and told why they are refused; more
// simultaneous latecomers than this are refused by ENet itself and time out.
constexpr int REFUSAL_SLOTS = 4;

std::uint32_t ConnectionIdOf(const ENetPeer* peer) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(peer->data));
}

} // namespace

ENetServer::~ENetServer() {
    Stop();
}

bool ENetServer::Start(const ENetServerSettings& settings) {
    Stop();
    m_settings = settings;
    if (!m_library.isReady()) {
        m_lastError = "ENet could not be initialised";
        return false;
    }
    const auto address = enet_peers::Resolve(settings.bindAddress, settings.port);
    if (!address) {
        m_lastError = "cannot resolve bind address " + settings.bindAddress;
        return false;
    }
    const auto peerCount = static_cast<std::size_t>(std::max(settings.maxConnections, 0) + REFUSAL_SLOTS);
    m_host = enet_host_create(&*address, peerCount, enet_peers::CHANNEL_COUNT, 0, 0);
    if (m_host == nullptr) {
        m_lastError = "cannot listen on " + enet_peers::AddressText(*address);
        return false;
    }
    ENetAddress bound{};
    enet_socket_get_address(m_host->socket, &bound);
    m_port = bound.port;
    m_lastError.clear();
    return true;
}

void ENetServer::Stop() {
    if (m_host == nullptr) {
        return;
    }
    for (const auto& [id, peer] : m_peers) {
        peer->data = nullptr;
        enet_peer_disconnect(peer, static_cast<enet_uint32>(DisconnectReason::Closed));
    }
    m_peers.clear();
    enet_host_flush(m_host);
    enet_host_destroy(m_host);
    m_host = nullptr;
    m_port = 0;
}

void ENetServer::Service(std::vector<TransportEvent>& events) {
    if (m_host == nullptr) {
        return;
    }
    ENetEvent event{};
    while (m_host != nullptr && enet_host_service(m_host, &event, 0) > 0) {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
            Accept(event.peer, event.data, events);
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            Forget(event.peer, static_cast<DisconnectReason>(event.data), events);
            break;
        case ENET_EVENT_TYPE_RECEIVE: {
            const std::uint32_t id = ConnectionIdOf(event.peer);
            auto bytes = enet_peers::TakePacket(event.packet);
            if (id != 0) {
                events.push_back({TransportEvent::Type::Data, id, std::move(bytes), DisconnectReason::Lost});
            }
            break;
        }
        case ENET_EVENT_TYPE_NONE:
            break;
        }
    }
}

void ENetServer::Accept(ENetPeer* peer, std::uint32_t protocolVersion, std::vector<TransportEvent>& events) {
    peer->data = nullptr;
    if (protocolVersion != m_settings.protocolVersion) {
        enet_peer_disconnect(peer, static_cast<enet_uint32>(DisconnectReason::VersionMismatch));
        return;
    }
    if (static_cast<int>(m_peers.size()) >= m_settings.maxConnections) {
        enet_peer_disconnect(peer, static_cast<enet_uint32>(DisconnectReason::ServerFull));
        return;
    }
    const std::uint32_t id = m_nextConnectionId++;
    peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
    enet_peers::ApplyTimeout(peer, m_settings.timeoutMs);
    enet_peers::NeverThrottle(peer);
    m_peers.emplace(id, peer);
    events.push_back({TransportEvent::Type::Connected, id, {}, DisconnectReason::Lost});
}

void ENetServer::Forget(ENetPeer* peer, DisconnectReason reason, std::vector<TransportEvent>& events) {
    const std::uint32_t id = ConnectionIdOf(peer);
    peer->data = nullptr;
    if (id == 0 || m_peers.erase(id) == 0) {
        return;
    }
    events.push_back({TransportEvent::Type::Disconnected, id, {}, reason});
}

ENetPeer* ENetServer::FindPeer(std::uint32_t connectionId) const {
    const auto found = m_peers.find(connectionId);
    return found == m_peers.end() ? nullptr : found->second;
}

bool ENetServer::Send(std::uint32_t connectionId, std::span<const std::uint8_t> bytes) {
    ENetPeer* peer = FindPeer(connectionId);
    return peer != nullptr && enet_peers::Send(peer, bytes);
}

void ENetServer::Flush() {
    if (m_host != nullptr) {
        enet_host_flush(m_host);
    }
}

void ENetServer::Disconnect(std::uint32_t connectionId, DisconnectReason reason) {
    ENetPeer* peer = FindPeer(connectionId);
    if (peer == nullptr) {
        return;
    }
    peer->data = nullptr;
    m_peers.erase(connectionId);
    enet_peer_disconnect_later(peer, static_cast<enet_uint32>(reason));
}

std::string ENetServer::peerAddress(std::uint32_t connectionId) const {
    const ENetPeer* peer = FindPeer(connectionId);
    return peer == nullptr ? std::string{} : enet_peers::AddressText(peer->address);
}

} // namespace engine
