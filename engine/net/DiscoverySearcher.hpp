#pragma once
// DiscoverySearcher: the searching side of local-network discovery. While searching it sends a
// request to the configured broadcast address every interval and collects the answers, each with
// the end point it came from. A search ends by itself after the configured duration.

#include "engine/net/DiscoveryProtocol.hpp"
#include "engine/net/UdpSocket.hpp"

#include <string>
#include <vector>

namespace engine {

class DiscoverySearcher {
public:
    // False when no socket can be opened. `now` is real time in seconds.
    bool Start(const DiscoverySettings& settings, DiscoveryRequest request, double now);
    void Stop();
    bool isSearching() const { return m_socket.isOpen(); }

    // Sends the next request when due and returns the responses that arrived.
    std::vector<DiscoveryResponse> Service(double now);

    // The addresses a request goes to: the setting itself, or for "*" the broadcast address of every
    // IPv4 interface that is up and can broadcast.
    static std::vector<std::string> Targets(const std::string& broadcastAddress);

private:
    void SendRequest();

    DiscoverySettings m_settings;
    std::vector<std::uint8_t> m_request;
    std::vector<std::string> m_targets;
    UdpSocket m_socket;
    double m_nextRequest = 0.0;
    double m_searchEnd = 0.0;
};

} // namespace engine
