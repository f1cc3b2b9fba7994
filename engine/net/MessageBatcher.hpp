#pragma once
// MessageBatcher: collects the messages sent to one connection on one channel during a frame and
// packs them into as few packets as possible, each message prefixed by its length. Unreliable
// packets are kept under the MTU so ENet never turns them into reliable fragments; a single
// unreliable message larger than that still goes out alone.

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class MessageBatcher {
public:
    // Payload bytes per packet that stay under a typical 1 280-byte path MTU after the UDP, IP and
    // ENet headers.
    static constexpr std::size_t UNRELIABLE_PACKET_LIMIT = 1200;

    explicit MessageBatcher(std::size_t packetLimit) : m_packetLimit(packetLimit) {}

    void Add(std::span<const std::uint8_t> message);
    bool isEmpty() const { return m_packets.empty(); }
    // Hands out the packets built so far and starts empty again.
    std::vector<std::vector<std::uint8_t>> TakePackets();

private:
    std::size_t m_packetLimit;
    std::vector<std::vector<std::uint8_t>> m_packets;
};

} // namespace engine
