#pragma once
// What a transport reports when it is serviced: a peer connected, a peer left (with the reason), or a
// packet arrived. Connection ids are the transport's own, never reused within a run.

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// Sent as the ENet disconnect data, so the peer that is dropped learns why. Lost (0) is what ENet
// reports for a time-out, so deliberate disconnects never use it.
enum class DisconnectReason : std::uint32_t {
    Lost = 0,
    Closed = 1,
    ServerFull = 2,
    VersionMismatch = 3,
    Kicked = 4,
    // The peer sent more malformed messages than a peer of this game ever would.
    Malformed = 5,
};

constexpr std::string_view DisconnectReasonText(DisconnectReason reason) {
    switch (reason) {
    case DisconnectReason::Lost:
        return "connection lost or timed out";
    case DisconnectReason::Closed:
        return "closed";
    case DisconnectReason::ServerFull:
        return "server full";
    case DisconnectReason::VersionMismatch:
        return "protocol version mismatch";
    case DisconnectReason::Kicked:
        return "kicked";
    case DisconnectReason::Malformed:
        return "malformed messages";
    }
    return "unknown reason";
}

struct TransportEvent {
    enum class Type { Connected, Disconnected, Data };

    Type type = Type::Data;
    std::uint32_t connectionId = 0;
    std::vector<std::uint8_t> data;
    DisconnectReason reason = DisconnectReason::Lost;
};

} // namespace engine
