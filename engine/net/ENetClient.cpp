/*
 * Keeps one ENet connection to a server and turns ENet's events into TransportEvents. Connect only
 * begins the handshake; its outcome arrives through Service, which must be called regularly. The
 * ENet host is created by the first Connect and kept for later ones, while the peer pointer is set
 * only during an attempt or a connection.
 */
#include "engine/net/ENetClient.hpp"

#include "engine/net/ENetPeers.hpp"

#include <enet/enet.h>

namespace engine {

// The id a client reports for its one connection, the server.
constexpr std::uint32_t SERVER_CONNECTION_ID = 1;

// The host goes after the peer it owns, and both go before the m_library member, which is
// destroyed after this body and may shut ENet down.
ENetClient::~ENetClient() {
    Disconnect();
    if (m_host != nullptr) {
        enet_host_destroy(m_host);
    }
}

bool ENetClient::Connect(const std::string& host, std::uint16_t port, const ENetClientSettings& settings) {
    Disconnect();
    if (!m_library.isReady()) {
        m_lastError = "ENet could not be initialised";
        return false;
    }
    const auto address = enet_peers::Resolve(host, port);
    if (!address) {
        m_lastError = "cannot resolve " + host;
        return false;
    }
    if (m_host == nullptr) {
        // The host has a single peer slot, so the Disconnect above must have freed it before
        // another attempt can start.
        m_host = enet_peers::CreateHost(nullptr, 1);
        if (m_host == nullptr) {
            m_lastError = "cannot open a client socket";
            return false;
        }
    }
    m_peer = enet_host_connect(m_host, &*address, enet_peers::CHANNEL_COUNT, settings.protocolVersion);
    if (m_peer == nullptr) {
        m_lastError = "cannot start connecting to " + enet_peers::AddressText(*address);
        return false;
    }
    // The short limit holds for the handshake only; the regular one is kept in m_timeoutMs until
    // the connect event applies it.
    enet_peers::ApplyTimeout(m_peer, settings.connectTimeoutMs);
    m_timeoutMs = settings.timeoutMs;
    m_lastError.clear();
    return true;
}

void ENetClient::Disconnect() {
    if (m_peer == nullptr) {
        return;
    }
    enet_peer_disconnect(m_peer, static_cast<enet_uint32>(DisconnectReason::Closed));
    // The farewell is only queued until this flush, and the reset below would discard it unsent.
    enet_host_flush(m_host);
    // The server hears of it from the disconnect command; this side is done with the peer at once.
    enet_peer_reset(m_peer);
    m_peer = nullptr;
}

void ENetClient::Service(std::vector<TransportEvent>& events) {
    if (m_host == nullptr) {
        return;
    }
    enet_peers::ServiceAll(m_host, [this, &events](ENetEvent& event) {
        if (event.peer != m_peer) {
            // A receive event hands over its packet, so even an ignored one must be destroyed.
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                enet_packet_destroy(event.packet);
            }
            return;
        }
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
            enet_peers::ApplyTimeout(m_peer, m_timeoutMs);
            enet_peers::NeverThrottle(m_peer);
            events.push_back(
                {TransportEvent::Type::Connected, SERVER_CONNECTION_ID, {}, DisconnectReason::Lost});
            break;
        case ENET_EVENT_TYPE_DISCONNECT:
            // ENet has already reset the peer by now, so the pointer must not be used again.
            // Clearing it also makes isActive false before the caller sees the event.
            m_peer = nullptr;
            events.push_back({TransportEvent::Type::Disconnected,
                              SERVER_CONNECTION_ID,
                              {},
                              static_cast<DisconnectReason>(event.data)});
            break;
        case ENET_EVENT_TYPE_RECEIVE: {
            events.push_back({TransportEvent::Type::Data, SERVER_CONNECTION_ID,
                              enet_peers::TakePacket(event.packet), DisconnectReason::Lost});
            break;
        }
        case ENET_EVENT_TYPE_NONE:
            break;
        }
    });
}

// True means queued, not delivered; the packet leaves at the next Flush or Service. ENet refuses
// packets until the handshake is done, so this is false while still connecting.
bool ENetClient::Send(std::span<const std::uint8_t> bytes) {
    return m_peer != nullptr && enet_peers::Send(m_peer, bytes);
}

void ENetClient::Flush() {
    if (m_host != nullptr) {
        enet_host_flush(m_host);
    }
}

} // namespace engine
