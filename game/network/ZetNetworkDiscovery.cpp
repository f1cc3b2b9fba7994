/*
 * Answers discovery requests while this device hosts and turns the answers of others into
 * addresses that can be joined. Awake takes the target address and port from the device's
 * settings. An incoming answer has to pass two checks, first its sender's address and then the
 * address it carries, before listeners hear of it; a failure of either goes through Reject.
 */
#include "game/network/ZetNetworkDiscovery.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Settings.hpp"
#include "engine/net/NetworkManager.hpp"
#include "engine/net/NetworkServer.hpp"
#include "engine/net/ServerUri.hpp"

#include <arpa/inet.h>

#include <cstdint>
#include <limits>

namespace Network {

namespace {

// The IPv4 address of an "ip:port" end point, in host order; none when it is not one.
std::optional<std::uint32_t> EndPointAddress(const std::string& endPoint) {
    const std::size_t colon = endPoint.rfind(':');
    if (colon == std::string::npos) {
        return std::nullopt;
    }
    in_addr address{};
    if (inet_pton(AF_INET, endPoint.substr(0, colon).c_str(), &address) != 1) {
        return std::nullopt;
    }
    return ntohl(address.s_addr);
}

// Whether a host can send from this address: not unspecified (0.0.0.0/8), multicast (224/4) or the
// limited broadcast.
bool IsHostAddress(std::uint32_t address) {
    const std::uint32_t first = address >> 24;
    return first != 0 && (first < 224 || first > 239) && address != 0xFFFFFFFFu;
}

} // namespace

void ZetNetworkDiscovery::Awake() {
    // The base class goes first, so the settings read below have the last word.
    engine::NetworkDiscovery::Awake();
    m_settings.broadcastAddress = engine::Settings::GetString(ADDRESS_SETTING, DEFAULT_ADDRESS);
    const int port = engine::Settings::GetInt(PORT_SETTING, engine::DiscoverySettings::DEFAULT_PORT);
    // Checked before the narrowing cast, which would turn 70000 into 4464; a refused value leaves
    // the port as it was.
    if (port > 0 && port <= std::numeric_limits<std::uint16_t>::max()) {
        m_settings.port = static_cast<std::uint16_t>(port);
    } else {
        engine::Log::Error("Setting " + std::string(PORT_SETTING) + " " + std::to_string(port) +
                           " is not a port; discovery uses " + std::to_string(m_settings.port));
    }
}

std::optional<engine::DiscoveryResponse> ZetNetworkDiscovery::ProcessRequest(const engine::DiscoveryRequest&,
                                                                             const std::string&) {
    const engine::NetworkManager* const manager = engine::NetworkManager::singleton();
    // The answer needs the manager's server address, so without a manager there is none to give.
    if (manager == nullptr) {
        engine::Log::Error("Transport " + std::string(TRANSPORT) + " does not support network discovery");
        return std::nullopt;
    }
    if (!engine::NetworkServer::active()) {
        return std::nullopt; // not hosting (any more): there is nothing to join
    }
    return engine::DiscoveryResponse{serverId(), manager->serverUri(), {}};
}

engine::DiscoveryRequest ZetNetworkDiscovery::GetRequest() {
    return {};
}

void ZetNetworkDiscovery::ProcessResponse(engine::DiscoveryResponse response, const std::string& endPoint) {
    const std::optional<std::uint32_t> address = EndPointAddress(endPoint);
    if (!address || !IsHostAddress(*address)) {
        Reject("an answer from " + endPoint + ", which is no host's address");
        return;
    }
    std::optional<engine::ServerUri> uri = engine::ServerUri::Parse(response.uri);
    if (!uri) {
        Reject("an answer from " + endPoint + " with the address '" + response.uri +
               "', which no game can join");
        return;
    }
    response.endPoint = endPoint;
    // Only the host is replaced. The port stays the one in the answer's address, since the end
    // point's port belongs to the discovery exchange and not to the game.
    uri->host = endPoint.substr(0, endPoint.rfind(':'));
    response.uri = uri->ToString();
    OnServerFound.Invoke(response);
}

void ZetNetworkDiscovery::Reject(const std::string& why) {
    engine::Log::Warning("ZetNetworkDiscovery: ignored " + why, *this);
    OnResponseRejected.Invoke(why);
}

} // namespace Network
