// The items a link carries: typed messages and remote calls in their compact form, read back by the
// reader keeping the writer's context, and malformed streams refused.

#include "engine/net/MessageStreamReader.hpp"
#include "engine/net/MessageStreamWriter.hpp"
#include "engine/net/TickPacket.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using engine::MessageStreamReader;
using engine::MessageStreamWriter;
using engine::NetCall;
using engine::NetWriter;

namespace {

// The component index is fixed at 1, so the calls in these tests differ only in object, function,
// time and arguments.
NetCall Call(std::uint32_t netId, std::uint32_t hash, double time, std::vector<std::uint8_t> arguments) {
    return NetCall{netId, 1, hash, time, std::move(arguments)};
}

struct Read {
    bool ok = false;
    std::vector<NetCall> calls;
    std::vector<std::vector<std::uint8_t>> messages;
};

// Both callbacks accept whatever they are given, so a false result comes from the stream itself
// and not from the receiver.
Read ReadAll(MessageStreamReader& reader, std::span<const std::uint8_t> bytes) {
    Read read;
    read.ok = reader.Read(bytes, {[&](std::span<const std::uint8_t> message) {
                                      read.messages.emplace_back(message.begin(), message.end());
                                      return true;
                                  },
                                  [&](NetCall&& call) {
                                      read.calls.push_back(std::move(call));
                                      return true;
                                  }});
    return read;
}

void ExpectSame(const std::vector<NetCall>& read, const std::vector<NetCall>& written) {
    // A fatal check leaves only this helper, not the calling test. It must come before the loop,
    // which indexes both lists by the size of the first.
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].netId, written[i].netId) << i;
        EXPECT_EQ(read[i].componentIndex, written[i].componentIndex) << i;
        EXPECT_EQ(read[i].functionHash, written[i].functionHash) << i;
        // Half a millisecond of tolerance, because the time read back need not equal the double
        // that was written bit for bit.
        EXPECT_NEAR(read[i].time, written[i].time, 0.0005) << i;
        EXPECT_EQ(read[i].arguments, written[i].arguments) << i;
    }
}

} // namespace

TEST(MessageStream, ARowOfCallsOnOneObjectCostsAByteEachAndReadsBackWhole) {
    MessageStreamWriter writer;
    NetWriter out;
    // Two players' state and direction calls, step after step, as the player sends them.
    const std::vector<NetCall> calls = {
        Call(1, 0xA1, 10.0, {2, 0}),  Call(1, 0xB2, 10.0, {1, 0}),  Call(1, 0xA1, 10.02, {2, 0}),
        Call(1, 0xB2, 10.02, {1, 0}), Call(7, 0xA1, 9.98, {3, 1}),  Call(7, 0xB2, 9.98, {255, 1, 0}),
        Call(1, 0xA1, 10.04, {2, 0}), Call(1, 0xB2, 10.04, {1, 0}),
    };
    std::vector<std::size_t> sizes;
    // A plain message goes in front of the calls to show that both kinds of item share one stream.
    writer.WriteMessage(out, std::vector<std::uint8_t>{9, 9, 9});
    for (const NetCall& call : calls) {
        const std::size_t before = out.size();
        writer.WriteCall(out, call);
        sizes.push_back(out.size() - before);
    }
    // The call before this one was 0xA1 with {2, 0}, yet 0xB2 with {1, 0} costs nothing extra. The
    // arguments are therefore compared with the last ones of the same function, not with the
    // previous call.
    EXPECT_EQ(sizes[3], 1u) << "same object, time and arguments: the header alone";
    EXPECT_EQ(sizes[2], 2u) << "a new time: one byte more";
    // The definition is paid once per function. The target is object and component index, and the
    // arguments are a length byte plus two bytes, 14 bytes in all.
    EXPECT_EQ(sizes[0], 5u + 1u + 2u + 3u + 3u)
        << "first call: slot definition, header, target, time, arguments";

    MessageStreamReader reader;
    const Read read = ReadAll(reader, out.bytes());
    EXPECT_TRUE(read.ok);
    ASSERT_EQ(read.messages.size(), 1u);
    EXPECT_EQ(read.messages[0], (std::vector<std::uint8_t>{9, 9, 9}));
    ExpectSame(read.calls, calls);
}

TEST(MessageStream, AnUnreliablePartNamesACallBySlotOnlyOnceTheReaderHasItsDefinition) {
    MessageStreamWriter reliable;
    NetWriter stream;
    reliable.DefineSlot(stream, 0xC3);
    // Sealing ties the definitions written so far to a position in the reliable stream.
    // SlotKnownAt can then tell from the count of received bytes whether the other side has them.
    reliable.SealDefinitions(stream.size());
    MessageStreamReader reliableReader;
    ASSERT_TRUE(ReadAll(reliableReader, stream.bytes()).ok);

    for (const bool acknowledged : {false, true}) {
        // Zero received bytes means the definition may still be on its way. The full stream size
        // means it has arrived.
        const std::uint64_t received = acknowledged ? stream.size() : 0;
        // Writer and reader of a part both start from 5000, so the call's 4.99 s lies 10 ms before
        // that base and its time stays short.
        MessageStreamWriter part(5000,
                                 [&](std::uint32_t hash) { return reliable.SlotKnownAt(hash, received); });
        NetWriter out;
        const NetCall snapshot = Call(3, 0xC3, 4.99, {1, 2, 3});
        part.WriteCall(out, snapshot);
        // 8 bytes are header 1, target 2, time 1 and arguments 4 (length and three bytes). Sending
        // the hash inline adds 5.
        EXPECT_EQ(out.size(), acknowledged ? 8u : 13u) << "inline hash until the definition is acknowledged";
        // The part's reader is given the reliable reader, because a slot number means nothing
        // without the definitions that one has read.
        MessageStreamReader partReader(5000, reliableReader);
        const Read read = ReadAll(partReader, out.bytes());
        EXPECT_TRUE(read.ok);
        ExpectSame(read.calls, {snapshot});
    }
}

TEST(MessageStream, MalformedStreamsAreRefused) {
    // Cases that need a known slot first define one with 0x01 and a four-byte hash, so that the
    // refusal comes from the named mistake. In the message case the length says 9 but one byte
    // follows.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"a slot never defined", {0x80 | 0x40 | 0x10 | 3, 1, 1, 0}},
        {"arguments repeated that never came", {0x01, 1, 0, 0, 0, 0x80 | 0x40 | 0, 1, 1}},
        {"no target yet", {0x01, 1, 0, 0, 0, 0x80 | 0x10 | 0, 0}},
        {"an unknown item", {0x05}},
        {"a message longer than the rest", {0x00, 9, 1}},
        {"an extended slot past the limit", {0x80 | 0x0F, 0xFF, 0xFF, 0x03}},
    };
    for (const auto& c : cases) {
        // A new reader for each case, since a reader keeps slots and earlier arguments that could
        // make the next case valid.
        MessageStreamReader reader;
        EXPECT_FALSE(ReadAll(reader, c.bytes).ok) << c.name;
    }
    // Definitions beyond the limit.
    std::vector<std::uint8_t> many;
    // The bound is inclusive, which gives one definition more than MAX_SLOTS. The index fills the
    // two low hash bytes so that the hashes differ.
    for (std::size_t i = 0; i <= engine::message_stream::MAX_SLOTS; ++i) {
        many.insert(many.end(),
                    {0x01, static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 0, 0});
    }
    MessageStreamReader reader;
    EXPECT_FALSE(ReadAll(reader, many).ok);
}

TEST(TickPacket, RoundTripsWhatItCarriesAndRefusesWhatIsNotAPacket) {
    const std::vector<std::uint8_t> unreliable = {1, 2};
    const std::vector<std::uint8_t> segment = {3, 4, 5};
    engine::TickPacket packet;
    packet.sendTimeMs = 123456;
    packet.acknowledgement = 700;
    packet.unreliable = unreliable;
    packet.segmentStart = 99;
    packet.segment = segment;
    const std::vector<std::uint8_t> bytes = packet.Encode();
    const auto decoded = engine::TickPacket::Decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->sendTimeMs, 123456u);
    EXPECT_EQ(decoded->acknowledgement, 700u);
    EXPECT_EQ(std::vector<std::uint8_t>(decoded->unreliable.begin(), decoded->unreliable.end()), unreliable);
    EXPECT_EQ(decoded->segmentStart, 99u);
    EXPECT_EQ(std::vector<std::uint8_t>(decoded->segment.begin(), decoded->segment.end()), segment);

    const engine::TickPacket bare{5, std::nullopt, {}, std::nullopt, {}};
    EXPECT_EQ(bare.Encode().size(), 2u) << "flags and send time";
    // An empty packet, a flags byte that is refused although the length equals the bare packet's,
    // a byte left over after the send time, and a packet cut short.
    for (const std::vector<std::uint8_t>& junk :
         {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{0x08, 1},
          std::vector<std::uint8_t>{0x00, 1, 7}, std::vector<std::uint8_t>{0x02, 1, 5, 1}}) {
        EXPECT_FALSE(engine::TickPacket::Decode(junk));
    }
}
