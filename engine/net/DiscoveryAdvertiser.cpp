/*
 * Answers discovery requests on a bound UDP socket. Each Service call drains the socket, and a
 * datagram passes in turn through decoding, the rate limits of AllowReply, the responder and the
 * encoding; one that fails a step is dropped without a word to its sender.
 */
#include "engine/net/DiscoveryAdvertiser.hpp"

namespace engine {
namespace {
// Forgetting every sender once this many are remembered keeps the table small under a flood of
// forged sources; the overall limit still applies.
constexpr std::size_t MAX_REMEMBERED_SOURCES = 256;
} // namespace

bool DiscoveryAdvertiser::Start(const DiscoverySettings& settings, Responder responder) {
    Stop();
    m_settings = settings;
    m_responder = std::move(responder);
    return m_socket.Open(settings.bindAddress, settings.port, false);
}

void DiscoveryAdvertiser::Stop() {
    m_socket.Close();
    m_lastReplyBySource.clear();
    m_repliesInWindow = 0;
}

// The overall limit counts in fixed one-second windows, not a sliding one: at 20 a second, 20
// replies at 0.99 and 20 more at 1.0 can both pass when the window began at 0.
bool DiscoveryAdvertiser::AllowReply(std::uint64_t source, double now) {
    if (now - m_windowStart >= 1.0) {
        m_windowStart = now;
        m_repliesInWindow = 0;
    }
    if (m_repliesInWindow >= m_settings.maxRepliesPerSecond) {
        return false;
    }
    const auto last = m_lastReplyBySource.find(source);
    if (last != m_lastReplyBySource.end() && now - last->second < m_settings.replyIntervalPerSource) {
        return false;
    }
    if (m_lastReplyBySource.size() >= MAX_REMEMBERED_SOURCES) {
        m_lastReplyBySource.clear();
    }
    // A refused request never gets here, so it does not push back its sender's next turn. The
    // reply is charged before the responder runs, so a declined request uses up allowance too.
    m_lastReplyBySource[source] = now;
    ++m_repliesInWindow;
    return true;
}

int DiscoveryAdvertiser::Service(double now) {
    int replies = 0;
    m_socket.ReceiveAll([&](const UdpDatagram& datagram) {
        const auto request = discovery_protocol::DecodeRequest(m_settings, datagram.bytes);
        if (!request) {
            return;
        }
        // The port fills the low 16 bits and the host the bits above, so two ports on one host
        // count as separate sources.
        const std::uint64_t source = (static_cast<std::uint64_t>(datagram.host) << 16) | datagram.port;
        if (!AllowReply(source, now)) {
            return;
        }
        const std::string endPoint = datagram.sourceIp() + ":" + std::to_string(datagram.port);
        const auto response = m_responder ? m_responder(*request, endPoint) : std::nullopt;
        if (!response) {
            return;
        }
        const auto bytes = discovery_protocol::EncodeResponse(m_settings, *response);
        if (bytes.size() <= datagram.bytes.size() && m_socket.SendTo(datagram.host, datagram.port, bytes)) {
            ++replies;
        }
    });
    return replies;
}

} // namespace engine
