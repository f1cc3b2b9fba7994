/*
 * Runs an ENet host for several clients and gives each accepted one a connection id, by which
 * callers send to it, drop it or ask its address. The id is stored both in m_peers and in the
 * peer's data field, where 0 marks a peer that callers do not know: refused, or already told to
 * go. Service turns ENet's events into TransportEvents and keeps silent about such peers, then
 * lets the slot guard check the host. Start must succeed before the other calls have any effect.
 */
#include "engine/net/ENetServer.hpp"

#include "engine/net/ENetPeers.hpp"

#include <enet/enet.h>

namespace engine {
namespace {

// Slots beyond the maximum: peers to be refused need one to be told why, and a handshake holds one
// until it finishes or its time-out drops it. More newcomers at once than this are ignored by ENet
// and try again.
constexpr int SPARE_SLOTS = 16;

// Reads back the id that Accept stored in the pointer itself; nothing is allocated, and a null
// pointer gives 0.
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
    // A negative maximum counts as 0. The default of 4 players gives 20 slots.
    const auto peerCount = static_cast<std::size_t>(std::max(settings.maxConnections, 0) + SPARE_SLOTS);
    m_host = enet_peers::CreateHost(&*address, peerCount);
    m_guard.Clear();
    m_guard.setTimeoutMs(settings.handshakeTimeoutMs);
    if (m_host == nullptr) {
        m_lastError = "cannot listen on " + enet_peers::AddressText(*address);
        return false;
    }
    // Asks the socket for its port, since a configured port of 0 leaves the choice to the system.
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
    // What is queued goes out first: telling a peer to go drops whatever waits for it.
    enet_host_flush(m_host);
    for (const auto& [id, peer] : m_peers) {
        peer->data = nullptr;
        enet_peer_disconnect(peer, static_cast<enet_uint32>(DisconnectReason::Closed));
    }
    m_peers.clear();
    // Sends the farewells just queued; destroying the host would discard them. Nobody waits for an
    // acknowledgement, so a client that misses its farewell notices by time-out.
    enet_host_flush(m_host);
    enet_host_destroy(m_host);
    m_host = nullptr;
    m_port = 0;
}

void ENetServer::Service(std::vector<TransportEvent>& events) {
    if (m_host == nullptr) {
        return;
    }
    enet_peers::ServiceAll(m_host, [this, &events](ENetEvent& event) {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
            Accept(event.peer, event.data, events);
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            Forget(event.peer, static_cast<DisconnectReason>(event.data), events);
            break;
        case ENET_EVENT_TYPE_RECEIVE: {
            const std::uint32_t id = ConnectionIdOf(event.peer);
            // Taken before the id is tested, so that a packet from a peer without an id is
            // destroyed as well.
            auto bytes = enet_peers::TakePacket(event.packet);
            if (id != 0) {
                events.push_back({TransportEvent::Type::Data, id, std::move(bytes), DisconnectReason::Lost});
            }
            break;
        }
        case ENET_EVENT_TYPE_NONE:
            break;
        }
    });
    // Runs after the events, so the guard sees the peers as this round of reading left them.
    m_guard.Check(m_host, enet_time_get());
}

void ENetServer::Accept(ENetPeer* peer, std::uint32_t protocolVersion, std::vector<TransportEvent>& events) {
    // ENet reuses slots, and an id left by the previous peer would pass this one off as an
    // accepted connection.
    peer->data = nullptr;
    const bool sameVersion = protocolVersion == m_settings.protocolVersion;
    // Counts accepted peers, not occupied slots: with a maximum of 4 the fifth is refused though
    // spare slots remain. When the version differs as well, the client is told of the version, not
    // of the full server.
    if (!sameVersion || static_cast<int>(m_peers.size()) >= m_settings.maxConnections) {
        enet_peer_disconnect(peer, static_cast<enet_uint32>(sameVersion ? DisconnectReason::ServerFull
                                                                        : DisconnectReason::VersionMismatch));
        m_guard.Leaving(peer);
        return;
    }
    // Numbering goes on across Stop and Start, so an id kept from an earlier session does not
    // match a new peer.
    const std::uint32_t id = m_nextConnectionId++;
    peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
    enet_peers::ApplyTimeout(peer, m_settings.timeoutMs);
    enet_peers::NeverThrottle(peer);
    m_peers.emplace(id, peer);
    events.push_back({TransportEvent::Type::Connected, id, {}, DisconnectReason::Lost});
}

// Reports a departure only for a peer that still has its id. Refused peers and those dropped
// through Disconnect have none, so their final ENet event ends here quietly.
void ENetServer::Forget(ENetPeer* peer, DisconnectReason reason, std::vector<TransportEvent>& events) {
    const std::uint32_t id = ConnectionIdOf(peer);
    peer->data = nullptr;
    if (id == 0 || m_peers.erase(id) == 0) {
        return;
    }
    events.push_back({TransportEvent::Type::Disconnected, id, {}, reason});
}

// Null for an id that is unknown or already dropped, which lets callers use a stale id without
// harm: Send then returns false and Disconnect does nothing.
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
    // With the id gone, data still arriving from this peer is thrown away and its later disconnect
    // event is not reported.
    peer->data = nullptr;
    m_peers.erase(connectionId);
    // Unlike a plain disconnect, this lets packets already queued go out before the farewell, so a
    // last message sent just before still leaves.
    enet_peer_disconnect_later(peer, static_cast<enet_uint32>(reason));
    m_guard.Leaving(peer);
}

// Empty for an unknown id, so ask before the connection is dropped.
std::string ENetServer::peerAddress(std::uint32_t connectionId) const {
    const ENetPeer* peer = FindPeer(connectionId);
    return peer == nullptr ? std::string{} : enet_peers::AddressText(peer->address);
}

} // namespace engine
