/*
 * Searches for servers by sending one prepared request to a list of targets at intervals and
 * gathering the answers. Start encodes the request and opens the socket, but the sending,
 * receiving and ending all happen in Service, so a search makes progress only while that is
 * called. The open socket is what marks a search as running.
 */
#include "engine/net/DiscoverySearcher.hpp"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace engine {

std::vector<std::string> DiscoverySearcher::Targets(const std::string& broadcastAddress) {
    if (broadcastAddress != "*") {
        return {broadcastAddress};
    }
    std::vector<std::string> targets;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return targets;
    }
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        // An interface may have no address at all, hence the null test. The broadcast address
        // shares its storage with the point-to-point one, so it means what it says only with
        // IFF_BROADCAST set.
        const bool usable = entry->ifa_addr != nullptr && entry->ifa_addr->sa_family == AF_INET &&
                            (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_BROADCAST) != 0 &&
                            entry->ifa_broadaddr != nullptr;
        if (!usable) {
            continue;
        }
        char text[INET_ADDRSTRLEN] = {};
        const auto* broadcast = reinterpret_cast<const sockaddr_in*>(entry->ifa_broadaddr);
        if (inet_ntop(AF_INET, &broadcast->sin_addr, text, sizeof text) != nullptr) {
            targets.emplace_back(text);
        }
    }
    freeifaddrs(interfaces);
    return targets;
}

bool DiscoverySearcher::Start(const DiscoverySettings& settings, DiscoveryRequest request, double now) {
    Stop();
    m_settings = settings;
    m_request = discovery_protocol::EncodeRequest(settings, request);
    m_targets = Targets(settings.broadcastAddress);
    if (m_request.empty() || !m_socket.Open("0.0.0.0", 0, true)) {
        return false;
    }
    // Due at once, so the first Service call sends a request.
    m_nextRequest = now;
    m_searchEnd = now + settings.searchDuration;
    return true;
}

void DiscoverySearcher::Stop() {
    m_socket.Close();
}

void DiscoverySearcher::SendRequest() {
    for (const std::string& target : m_targets) {
        m_socket.SendTo(target, m_settings.port, m_request);
    }
}

// One server can appear again and again, since each request may bring its own answer; results are
// not merged here.
std::vector<DiscoveryResponse> DiscoverySearcher::Service(double now) {
    std::vector<DiscoveryResponse> responses;
    if (!isSearching()) {
        return responses;
    }
    // Read before the end of the search is tested, so answers already waiting are still returned
    // by the call that closes the socket.
    m_socket.ReceiveAll([&](const UdpDatagram& datagram) {
        if (auto response = discovery_protocol::DecodeResponse(m_settings, datagram.bytes)) {
            response->endPoint = datagram.sourceIp() + ":" + std::to_string(datagram.port);
            responses.push_back(std::move(*response));
        }
    });
    if (now >= m_searchEnd) {
        Stop();
    } else if (now >= m_nextRequest) {
        SendRequest();
        // Counted from now, not from the time it was due, so a late call causes no burst: with an
        // interval of 1, a request due at 1.0 but sent at 1.4 is followed by one at 2.4.
        m_nextRequest = now + m_settings.requestInterval;
    }
    return responses;
}

} // namespace engine
