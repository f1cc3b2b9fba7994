#pragma once
// DiscoveryAdvertiser: the hosting side of local-network discovery. It listens on the discovery
// port and answers each valid request, by unicast to its sender, with what the responder gives
// (this server's id and address). Replies are rate-limited per sender and overall, and a reply that
// would be larger than its request is not sent.

#include "engine/net/DiscoveryProtocol.hpp"
#include "engine/net/UdpSocket.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

class DiscoveryAdvertiser {
public:
    // Builds the answer to a request from the end point "ip:port"; none declines to answer.
    using Responder =
        std::function<std::optional<DiscoveryResponse>(const DiscoveryRequest&, const std::string&)>;

    // False when the discovery port cannot be bound.
    bool Start(const DiscoverySettings& settings, Responder responder);
    void Stop();
    bool isActive() const { return m_socket.isOpen(); }
    std::uint16_t port() const { return m_socket.localPort(); }

    // Answers what has arrived; `now` is real time in seconds. Returns the number of replies sent.
    int Service(double now);

private:
    bool AllowReply(std::uint64_t source, double now);

    DiscoverySettings m_settings;
    Responder m_responder;
    UdpSocket m_socket;
    std::map<std::uint64_t, double> m_lastReplyBySource;
    double m_windowStart = 0.0;
    int m_repliesInWindow = 0;
};

} // namespace engine
