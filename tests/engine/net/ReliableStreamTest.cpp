// The link's reliable stream: ReliableSender and ReliableReceiver talking through a lossy pipe that
// drops, repeats and reorders segments and acknowledgements.

#include "engine/net/NetWriter.hpp"
#include "engine/net/ReliableReceiver.hpp"
#include "engine/net/ReliableSender.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

using engine::ReliableReceiver;
using engine::ReliableSender;

namespace {

// Byte i of the payload is index + i, cut to eight bits, so neighbouring blocks differ and a
// mix-up shows. The result includes the length prefix, since the sender's queue takes raw stream
// bytes.
std::vector<std::uint8_t> Block(int index, std::size_t size) {
    engine::NetWriter inner;
    for (std::size_t i = 0; i < size; ++i) {
        inner.WriteByte(static_cast<std::uint8_t>(index + i));
    }
    engine::NetWriter framed;
    framed.WriteBlock(inner.bytes());
    return {framed.bytes().begin(), framed.bytes().end()};
}

struct Pipe {
    // Whether the n-th segment (counting from 0) gets through; the same for acknowledgements.
    std::function<bool(int n)> passes;
    // Segments held back one tick and delivered after the next one.
    bool reorders = false;
};

// Runs 20 ticks a second for up to `seconds`; returns the blocks the receiver took, in order.
std::vector<std::vector<std::uint8_t>>
Transfer(const Pipe& pipe, const std::vector<std::vector<std::uint8_t>>& blocks, double seconds = 30.0) {
    ReliableSender sender;
    ReliableReceiver receiver;
    std::vector<std::vector<std::uint8_t>> taken;
    std::vector<std::pair<std::uint64_t, std::vector<std::uint8_t>>> held;
    int segments = 0;
    int acknowledgements = 0;
    std::size_t queued = 0;
    // Ends early once every block has been taken; the time limit only matters when the transfer
    // gets stuck.
    for (double now = 0.0; now < seconds && taken.size() < blocks.size(); now += 0.05) {
        // A block or two queued every tick, as a game's messages are.
        for (int i = 0; i < 2 && queued < blocks.size(); ++i) {
            sender.Queue(blocks[queued++]);
        }
        std::vector<std::pair<std::uint64_t, std::vector<std::uint8_t>>> sent;
        // Takes all that is due this tick, at most 300 bytes a segment, so a framed block of 902
        // bytes needs at least four. The count goes up for dropped segments too, which is what the
        // loss patterns rely on.
        while (const auto segment = sender.NextSegment(now, 300)) {
            if (pipe.passes(segments++)) {
                sent.emplace_back(segment->start,
                                  std::vector<std::uint8_t>(segment->bytes.begin(), segment->bytes.end()));
            }
        }
        if (pipe.reorders) {
            std::swap(sent, held);
            sent.insert(sent.end(), held.begin(), held.end());
            held.clear();
        }
        for (const auto& [start, bytes] : sent) {
            receiver.Receive(start, bytes);
        }
        std::vector<std::uint8_t> block;
        // One segment can complete several blocks, or none, so this goes on until no whole block
        // is left. A malformed stream ends the loop as well and shows up as missing blocks.
        while (receiver.TakeBlock(block) == ReliableReceiver::Next::Block) {
            taken.push_back(block);
        }
        // The count moves only when an acknowledgement is owed. A dropped one skips
        // AcknowledgementSent, so it stays owed and is tried again next tick.
        if (receiver.owesAcknowledgement() && pipe.passes(acknowledgements++)) {
            // received() is a running total of bytes without a gap, so a later acknowledgement
            // makes up for a lost one.
            EXPECT_TRUE(sender.Acknowledge(receiver.received(), now + 0.02));
            receiver.AcknowledgementSent();
        }
    }
    EXPECT_EQ(taken.size(), blocks.size());
    return taken;
}

} // namespace

TEST(ReliableStream, EveryBlockArrivesOnceAndInOrderThroughLossRepeatsAndReordering) {
    std::vector<std::vector<std::uint8_t>> blocks;
    std::vector<std::vector<std::uint8_t>> expected;
    for (int i = 0; i < 60; ++i) {
        // Small blocks and ones that need several segments.
        blocks.push_back(Block(i, i % 7 == 0 ? 900 : 3 + i % 5));
        // The receiver hands out payloads without their length prefix: two bytes for a length of
        // 900, one for lengths of 3 to 7.
        expected.push_back(
            std::vector<std::uint8_t>(blocks.back().begin() + (i % 7 == 0 ? 2 : 1), blocks.back().end()));
    }
    // The fixed seed makes the random losses the same on each run. Segments and acknowledgements
    // draw from this one sequence.
    std::mt19937 random(7);
    const struct {
        const char* name;
        Pipe pipe;
    } cases[] = {
        {"clean", {[](int) { return true; }}},
        {"every third lost", {[](int n) { return n % 3 != 2; }}},
        {"a burst of twenty lost", {[](int n) { return n < 10 || n >= 30; }}},
        {"a fifth lost at random", {[&random](int) { return random() % 5 != 0; }}},
        {"reordered", {[](int) { return true; }, true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Transfer(c.pipe, blocks), expected) << c.name;
    }
}

TEST(ReliableStream, ALostSegmentGoesAgainAloneAndTheEarlyOnesAfterItCount) {
    ReliableSender sender;
    ReliableReceiver receiver;
    const std::vector<std::uint8_t> bytes(150, 7);
    sender.Queue(bytes);
    // Bytes 0 to 49, kept back from the receiver; the loop delivers 50 to 99 and 100 to 149.
    const auto lost = sender.NextSegment(0.0, 50);
    for (int i = 0; i < 2; ++i) {
        const auto early = sender.NextSegment(0.0, 50);
        ASSERT_TRUE(early);
        receiver.Receive(early->start, early->bytes);
    }
    EXPECT_EQ(receiver.received(), 0u) << "a gap before them";
    EXPECT_FALSE(sender.NextSegment(0.1, 50)) << "all sent, nothing due yet";

    // The segments went out at 0.0, so this is the moment they fall due. The limit of 1000 would
    // have room for all 150 bytes, yet only the first 50 may come.
    const auto again = sender.NextSegment(sender.retransmissionTimeout(), 1000);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->start, 0u);
    EXPECT_EQ(again->bytes.size(), lost->bytes.size()) << "the lost segment as it was";
    receiver.Receive(again->start, again->bytes);
    // Filling the gap lifts the total from 0 to 150 at once, because the early segments were kept.
    EXPECT_EQ(receiver.received(), 150u);

    EXPECT_GT(sender.stalledFor(1.0), 0.9);
    // Only 150 bytes were sent. The refusal must leave the sender as it was, since the correct
    // total is accepted right after.
    EXPECT_FALSE(sender.Acknowledge(151, 1.0)) << "bytes never sent";
    EXPECT_TRUE(sender.Acknowledge(receiver.received(), 1.0));
    EXPECT_EQ(sender.backlog(), 0u);
    // With nothing waiting for an acknowledgement, passing time no longer counts as a stall.
    EXPECT_EQ(sender.stalledFor(5.0), 0.0);
    EXPECT_FALSE(sender.NextSegment(5.0, 1000)) << "nothing left to resend";
}

TEST(ReliableStream, ABlockLongerThanAPeerMaySendIsAProtocolError) {
    engine::NetWriter header;
    // Only the length is sent, with no payload behind it, so the receiver has to reject the number
    // itself and not wait for more bytes.
    header.WriteVarUInt(ReliableReceiver::MAX_BLOCK + 1);
    ReliableReceiver receiver;
    receiver.Receive(0, header.bytes());
    std::vector<std::uint8_t> block;
    EXPECT_EQ(receiver.TakeBlock(block), ReliableReceiver::Next::Malformed);
}
