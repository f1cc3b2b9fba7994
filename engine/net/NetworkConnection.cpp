#include "engine/net/NetworkConnection.hpp"

namespace engine {
namespace {
// Reliable batches may be large: ENet fragments and reassembles them.
constexpr std::size_t RELIABLE_PACKET_LIMIT = 64 * 1024;
} // namespace

NetworkConnection::NetworkConnection(std::uint32_t connectionId)
    : m_connectionId(connectionId), m_reliable(RELIABLE_PACKET_LIMIT),
      m_unreliable(MessageBatcher::UNRELIABLE_PACKET_LIMIT) {}

void NetworkConnection::SendBytes(std::span<const std::uint8_t> message, NetChannel channel) {
    (channel == NetChannel::Reliable ? m_reliable : m_unreliable).Add(message);
    ++messagesSent;
}

void NetworkConnection::Flush() {
    for (const NetChannel channel : {NetChannel::Reliable, NetChannel::Unreliable}) {
        MessageBatcher& batcher = channel == NetChannel::Reliable ? m_reliable : m_unreliable;
        for (const auto& packet : batcher.TakePackets()) {
            bytesSent += packet.size();
            SendPacket(channel, packet);
        }
    }
}

} // namespace engine
