/*
 * Frames each message and appends it to the last packet, or starts a new one when it would not
 * fit.
 */
#include "engine/net/MessageBatcher.hpp"

#include "engine/net/NetWriter.hpp"

namespace engine {

void MessageBatcher::Add(std::span<const std::uint8_t> message) {
    NetWriter framed;
    framed.WriteBlock(message);
    // The length prefix counts too: with a limit of 1200, 1150 bytes plus a framed 60 start a new
    // packet.
    const bool fits = !m_packets.empty() && m_packets.back().size() + framed.size() <= m_packetLimit;
    if (!fits) {
        m_packets.emplace_back();
    }
    const auto bytes = framed.bytes();
    m_packets.back().insert(m_packets.back().end(), bytes.begin(), bytes.end());
}

std::vector<std::vector<std::uint8_t>> MessageBatcher::TakePackets() {
    std::vector<std::vector<std::uint8_t>> packets;
    packets.swap(m_packets);
    return packets;
}

} // namespace engine
