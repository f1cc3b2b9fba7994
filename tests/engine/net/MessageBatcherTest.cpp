/*
 * Checks how outgoing messages are batched into size-limited packets. Messages go in through Add,
 * come out together through TakePackets, and are unpacked with NetReader to compare contents and
 * order.
 */
#include "engine/net/MessageBatcher.hpp"
#include "engine/net/NetReader.hpp"

#include <gtest/gtest.h>

using engine::MessageBatcher;

namespace {

std::vector<std::vector<std::uint8_t>> Unpack(const std::vector<std::uint8_t>& packet) {
    std::vector<std::vector<std::uint8_t>> messages;
    engine::NetReader reader(packet);
    // A block that cannot be read sets the failed state, which ends the loop even though bytes may
    // remain.
    while (!reader.isAtEnd() && !reader.hasFailed()) {
        const auto block = reader.ReadBlock();
        messages.emplace_back(block.begin(), block.end());
    }
    return messages;
}

} // namespace

TEST(MessageBatcher, PacksMessagesInOrderAndSplitsAtTheLimit) {
    MessageBatcher batcher(MessageBatcher::UNRELIABLE_PACKET_LIMIT);
    std::vector<std::vector<std::uint8_t>> sent;
    for (int i = 0; i < 30; ++i) {
        sent.emplace_back(100, static_cast<std::uint8_t>(i));
        batcher.Add(sent.back());
    }
    const auto packets = batcher.TakePackets();
    EXPECT_TRUE(batcher.isEmpty());
    // Each packet holds 11 messages (1111 bytes), so 30 messages split 11, 11 and 8.
    ASSERT_EQ(packets.size(), 3u); // 11 framed messages of 101 bytes fit in 1200
    std::vector<std::vector<std::uint8_t>> received;
    for (const auto& packet : packets) {
        EXPECT_LE(packet.size(), MessageBatcher::UNRELIABLE_PACKET_LIMIT);
        for (auto& message : Unpack(packet)) {
            received.push_back(std::move(message));
        }
    }
    EXPECT_EQ(received, sent);
}

TEST(MessageBatcher, AMessageLargerThanTheLimitTravelsAlone) {
    MessageBatcher batcher(64);
    batcher.Add(std::vector<std::uint8_t>(10, 1));
    batcher.Add(std::vector<std::uint8_t>(200, 2));
    batcher.Add(std::vector<std::uint8_t>(10, 3));
    const auto packets = batcher.TakePackets();
    // Order is kept: the last small message may not slip into the first packet, although it would
    // fit.
    ASSERT_EQ(packets.size(), 3u);
    EXPECT_EQ(Unpack(packets[1]).front().size(), 200u);
}
