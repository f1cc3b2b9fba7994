#include "engine/net/ENetPeers.hpp"

namespace engine::enet_peers {

bool Send(ENetPeer* peer, NetChannel channel, std::span<const std::uint8_t> bytes) {
    const bool reliable = channel == NetChannel::Reliable;
    ENetPacket* packet =
        enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (packet == nullptr) {
        return false;
    }
    if (enet_peer_send(peer, static_cast<enet_uint8>(channel), packet) != 0) {
        enet_packet_destroy(packet);
        return false;
    }
    return true;
}

void ApplyTimeout(ENetPeer* peer, std::uint32_t timeoutMs) {
    // The minimum and maximum are the same so a silent peer is dropped after timeoutMs whatever its
    // measured round trip; the limit is ENet's usual count of unacknowledged resends.
    enet_peer_timeout(peer, ENET_PEER_TIMEOUT_LIMIT, timeoutMs, timeoutMs);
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
