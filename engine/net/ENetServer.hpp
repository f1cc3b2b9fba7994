#pragma once
// ENetServer: the listening side of the ENet transport. It accepts up to a maximum number of remote
// peers; a peer beyond that, or one speaking another protocol version, is connected just long
// enough to be told why and then dropped, so the refused client reports "server full" instead of a
// silent time-out. It has more slots than players and keeps them from being held by handshakes
// that never finish (ENetSlotGuard), so a player can always join. Serviced from the frame loop,
// reading every waiting datagram: time-outs are only noticed while serviced.

#include "engine/net/ENetLibrary.hpp"
#include "engine/net/ENetSlotGuard.hpp"
#include "engine/net/TransportEvent.hpp"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

struct _ENetHost;
struct _ENetPeer;

namespace engine {

struct ENetServerSettings {
    std::string bindAddress = "0.0.0.0";
    // 0 picks a free port; port() tells which.
    std::uint16_t port = 7777;
    int maxConnections = 4;
    std::uint32_t timeoutMs = 10000;
    // A connection whose handshake has not finished within this is dropped, and so is a refused or
    // dropped peer that has not acknowledged its farewell (milliseconds).
    std::uint32_t handshakeTimeoutMs = 2000;
    std::uint32_t protocolVersion = 1;
};

class ENetServer {
public:
    ENetServer() = default;
    ~ENetServer();
    ENetServer(const ENetServer&) = delete;
    ENetServer& operator=(const ENetServer&) = delete;

    // False (with the reason in LastError) when the address cannot be bound.
    bool Start(const ENetServerSettings& settings);
    // Tells every peer the server closed, then forgets them; no events follow.
    void Stop();
    bool isActive() const { return m_host != nullptr; }
    std::uint16_t port() const { return m_port; }
    const std::string& lastError() const { return m_lastError; }
    int connectionCount() const { return static_cast<int>(m_peers.size()); }

    // Appends every event since the last call; never blocks.
    void Service(std::vector<TransportEvent>& events);
    bool Send(std::uint32_t connectionId, std::span<const std::uint8_t> bytes);
    // Pushes queued packets onto the wire now instead of at the next Service.
    void Flush();
    // Drops the peer and tells it why; no Disconnected event follows for it.
    void Disconnect(std::uint32_t connectionId, DisconnectReason reason);
    std::string peerAddress(std::uint32_t connectionId) const;

private:
    void Accept(_ENetPeer* peer, std::uint32_t protocolVersion, std::vector<TransportEvent>& events);
    void Forget(_ENetPeer* peer, DisconnectReason reason, std::vector<TransportEvent>& events);
    _ENetPeer* FindPeer(std::uint32_t connectionId) const;

    ENetLibrary m_library;
    ENetServerSettings m_settings;
    ENetSlotGuard m_guard;
    _ENetHost* m_host = nullptr;
    std::uint16_t m_port = 0;
    std::string m_lastError;
    std::uint32_t m_nextConnectionId = 1;
    // Accepted peers only; refused peers are never given an id.
    std::map<std::uint32_t, _ENetPeer*> m_peers;
};

} // namespace engine
