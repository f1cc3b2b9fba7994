#pragma once
// The game's side of local-network discovery, on the network manager's object. A hosting device
// answers every request with its server id and its server address; a searching device sends the
// game's empty request and turns each answer into a joinable address: the host part of the answer's
// address is replaced by the address the answer came from, since a host knows itself only as
// "localhost" or by its bind address.
//
// Where requests go is a setting of the device, "discovery_address" in the settings store: "*" (the
// default) sends a directed broadcast on every IPv4 interface of the local network; tests and local
// runs set an address such as 127.0.0.1 so nothing leaves the machine. "discovery_port" moves the port.
//
// An answer nobody could join (its address is not a game address, or it came from an address no host
// has: unspecified, broadcast or multicast) is dropped with a warning and reported by
// `OnResponseRejected`; the search goes on.

#include "engine/core/Event.hpp"
#include "engine/net/NetworkDiscovery.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace Network {

class ZetNetworkDiscovery final : public engine::NetworkDiscovery {
public:
    static constexpr std::string_view ADDRESS_SETTING = "discovery_address";
    static constexpr std::string_view PORT_SETTING = "discovery_port";
    static constexpr std::string_view DEFAULT_ADDRESS = "*";
    // The transport's name in the line logged when it cannot give an address.
    static constexpr std::string_view TRANSPORT = "ENet";

    // Raised with what was wrong with a dropped answer.
    engine::Event<const std::string&> OnResponseRejected;

    std::optional<engine::DiscoveryResponse> ProcessRequest(const engine::DiscoveryRequest& request,
                                                            const std::string& endPoint) override;
    engine::DiscoveryRequest GetRequest() override;
    void ProcessResponse(engine::DiscoveryResponse response, const std::string& endPoint) override;

    void Awake() override;

private:
    void Reject(const std::string& why);
};

} // namespace Network
