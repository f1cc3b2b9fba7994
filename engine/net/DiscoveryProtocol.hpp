#pragma once
// The records of local-network discovery and their byte form. A searching game sends a request to
// the discovery port; a hosting game answers the sender alone. Both carry the game's handshake
// value and protocol version, so other programs on the port and other versions of the game are
// ignored. Requests are padded to a fixed size because a host never sends a reply larger than the
// request it answers: the port cannot be used to amplify traffic towards a forged sender.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct DiscoverySettings {
    static constexpr std::uint16_t DEFAULT_PORT = 47777;

    std::uint16_t port = DEFAULT_PORT;
    // Where requests go: an address (loopback by default, so nothing leaves this machine unless
    // configured), or "*" for a directed broadcast on every IPv4 interface of a real network.
    std::string broadcastAddress = "127.0.0.1";
    // The address the host listens on.
    std::string bindAddress = "0.0.0.0";
    // Tells this game's packets from anything else on the port.
    std::uint64_t handshake = 0x5A45544C414E3031ull;
    std::uint32_t protocolVersion = 1;
    // Seconds of real time between two requests while searching.
    double requestInterval = 1.0;
    // A search stops by itself after this many seconds even if nobody stops it.
    double searchDuration = 10.0;
    // The host answers one source at most this often (seconds) and at most this many times a second.
    double replyIntervalPerSource = 0.2;
    int maxRepliesPerSecond = 20;
};

struct DiscoveryRequest {
    // Game-specific fields; the game's own request has none.
    std::vector<std::uint8_t> payload;
};

struct DiscoveryResponse {
    std::int64_t serverId = 0;
    std::string uri;
    // "ip:port" the response came from; filled in by the searching side, never sent.
    std::string endPoint;
};

namespace discovery_protocol {

// Every request datagram has this size, padding included.
inline constexpr std::size_t REQUEST_SIZE = 256;

// Empty when the payload does not fit the fixed request size.
std::vector<std::uint8_t> EncodeRequest(const DiscoverySettings& settings, const DiscoveryRequest& request);
std::optional<DiscoveryRequest> DecodeRequest(const DiscoverySettings& settings,
                                              std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> EncodeResponse(const DiscoverySettings& settings,
                                         const DiscoveryResponse& response);
std::optional<DiscoveryResponse> DecodeResponse(const DiscoverySettings& settings,
                                                std::span<const std::uint8_t> bytes);

} // namespace discovery_protocol
} // namespace engine
