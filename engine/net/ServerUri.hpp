#pragma once
// ServerUri: the address of a game server in the transport's URI form, "enet://host:port". The
// scheme and the port may be left out ("host", "host:port"); the port then defaults to 7777.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct ServerUri {
    static constexpr std::string_view SCHEME = "enet";
    static constexpr std::uint16_t DEFAULT_PORT = 7777;

    std::string host;
    std::uint16_t port = DEFAULT_PORT;

    // None for another scheme, an empty host or a port outside 1..65535.
    static std::optional<ServerUri> Parse(std::string_view text);
    std::string ToString() const;
};

} // namespace engine
