#include "engine/net/ENetPeers.hpp"

#include <algorithm>

namespace engine::enet_peers {

namespace {
// Failed receives (unreadable datagrams) taken in one servicing at most.
constexpr int MAX_FAILURES = 4096;
// ENet reads at most 256 datagrams before it returns; this many rounds of that at most.
constexpr int MAX_ROUNDS = 64;
} // namespace

ENetHost* CreateHost(const ENetAddress* address, std::size_t peerCount) {
    ENetHost* host = enet_host_create(address, peerCount, CHANNEL_COUNT, 0, 0);
    if (host != nullptr) {
        host->maximumPacketSize = MAX_PACKET;
    }
    return host;
}

void ServiceAll(ENetHost* host, const std::function<void(ENetEvent&)>& handle) {
    int failures = 0;
    int rounds = 0;
    ENetEvent event{};
    for (;;) {
        const int result = enet_host_service(host, &event, 0);
        if (result > 0) {
            handle(event);
            continue;
        }
        if (result < 0) {
            if (++failures >= MAX_FAILURES) {
                return;
            }
            continue;
        }
        enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
        if (++rounds >= MAX_ROUNDS || enet_socket_wait(host->socket, &condition, 0) != 0 ||
            (condition & ENET_SOCKET_WAIT_RECEIVE) == 0) {
            return;
        }
    }
}

bool Send(ENetPeer* peer, std::span<const std::uint8_t> bytes) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), 0);
    if (packet == nullptr) {
        return false;
    }
    if (enet_peer_send(peer, 0, packet) != 0) {
        enet_packet_destroy(packet);
        return false;
    }
    return true;
}

void ApplyTimeout(ENetPeer* peer, std::uint32_t timeoutMs) {
    // The minimum and maximum are the same so a silent peer is dropped after timeoutMs whatever its
    // measured round trip; the limit is ENet's usual count of unacknowledged resends.
    enet_peer_timeout(peer, ENET_PEER_TIMEOUT_LIMIT, timeoutMs, timeoutMs);
    // ENet pings a peer that has acknowledged nothing for this long; the links above acknowledge in
    // their own packets, so these pings only tell a dead peer, and need not come often.
    enet_peer_ping_interval(peer, std::max<std::uint32_t>(ENET_PEER_PING_INTERVAL, timeoutMs / 2));
}

void NeverThrottle(ENetPeer* peer) {
    // ENet drops unreliable packets when its round-trip samples look congested; every packet of ours
    // may carry reliable data, so a slower round trip must never cost packets. Set on this side's
    // peer only, once connected: the handshake checks that both sides agree on the values it carried.
    peer->packetThrottleDeceleration = 0;
}

std::string AddressText(const ENetAddress& address) {
    char host[64] = {};
    if (enet_address_get_host_ip(&address, host, sizeof host) != 0) {
        return "?";
    }
    return std::string(host) + ":" + std::to_string(address.port);
}

std::optional<ENetAddress> Resolve(const std::string& host, std::uint16_t port) {
    ENetAddress address{};
    if (enet_address_set_host(&address, host.c_str()) != 0) {
        return std::nullopt;
    }
    address.port = port;
    return address;
}

std::vector<std::uint8_t> TakePacket(ENetPacket* packet) {
    std::vector<std::uint8_t> bytes(packet->data, packet->data + packet->dataLength);
    enet_packet_destroy(packet);
    return bytes;
}

} // namespace engine::enet_peers
