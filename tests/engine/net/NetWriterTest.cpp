/*
 * Pins the byte format shared by NetWriter and NetReader: some tests send values through both,
 * others compare against bytes written out by hand. The stream holds no type tags, so reads have
 * to mirror the writes in kind and order, and one value that takes a byte too many or too few
 * shifts what follows. A failed read marks the reader instead of throwing, and the reader then
 * hands out defaults. Tests can therefore read a whole message first and ask about failure and
 * leftover bytes at the end.
 */
#include "engine/net/NetWriter.hpp"
#include "engine/net/NetReader.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::NetReader;
using engine::NetWriter;

namespace {

// begin() and end() come from two calls of bytes(), so both calls have to refer to the same
// storage. The copy can be compared with == and read by a NetReader.
std::vector<std::uint8_t> BytesOf(const NetWriter& writer) {
    return {writer.bytes().begin(), writer.bytes().end()};
}

} // namespace

TEST(NetWriter, VarIntsRoundTripAtTheEdgesOfTheirWidth) {
    // 63 and -64 are the last values that fit one byte (zigzag 126 and 127); 64 and -65 become 128
    // and 129 and need a second one. The two limits use all 32 bits.
    const std::int32_t ints[] = {0,
                                 1,
                                 -1,
                                 63,
                                 -64,
                                 64,
                                 -65,
                                 std::numeric_limits<std::int32_t>::max(),
                                 std::numeric_limits<std::int32_t>::min()};
    const std::int64_t longs[] = {0, -1, std::numeric_limits<std::int64_t>::max(),
                                  std::numeric_limits<std::int64_t>::min()};
    // A byte carries seven bits of the value, so 127 is the last one-byte number and 16383
    // (fourteen bits) the last two-byte one. The maximum takes ten bytes: nine hold 63 bits and
    // the tenth the last one.
    const std::uint64_t unsigneds[] = {0, 127, 128, 16383, 16384, std::numeric_limits<std::uint64_t>::max()};
    NetWriter writer;
    for (const auto value : ints) {
        writer.WriteVarInt(value);
    }
    for (const auto value : longs) {
        writer.WriteVarLong(value);
    }
    for (const auto value : unsigneds) {
        writer.WriteVarUInt(value);
    }
    const auto bytes = BytesOf(writer);
    NetReader reader(bytes);
    for (const auto value : ints) {
        EXPECT_EQ(reader.ReadVarInt(), value);
    }
    for (const auto value : longs) {
        EXPECT_EQ(reader.ReadVarLong(), value);
    }
    for (const auto value : unsigneds) {
        EXPECT_EQ(reader.ReadVarUInt(), value);
    }
    // Needed besides the comparisons: a failed read returns 0, which would pass for the zeros in
    // the lists, and unread bytes would go unnoticed.
    EXPECT_FALSE(reader.hasFailed());
    EXPECT_TRUE(reader.isAtEnd());
}

TEST(NetWriter, ZigzagKeepsSmallNegativeNumbersShort) {
    struct Case {
        std::int32_t value;
        std::vector<std::uint8_t> bytes;
    };
    // Zigzag turns n into 2n, or into -2n-1 when n is negative, so -64 becomes 127 and fits 0x7F.
    // 64 becomes 128: its low seven bits are 0, sent as 0x80 with the continuation bit, then 0x01.
    // The minimum becomes 0xFFFFFFFF: four 0xFF bytes carry 28 bits and 0x0F the remaining four.
    const Case cases[] = {{0, {0x00}},   {-1, {0x01}},       {1, {0x02}},
                          {-64, {0x7F}}, {64, {0x80, 0x01}}, {-2147483648, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}}};
    for (const Case& c : cases) {
        NetWriter writer;
        writer.WriteVarInt(c.value);
        EXPECT_EQ(BytesOf(writer), c.bytes) << c.value;
    }
}

TEST(NetWriter, FixedWidthValuesAreLittleEndian) {
    NetWriter writer;
    writer.WriteFloat(1.0f);
    writer.WriteDouble(-2.0);
    writer.WriteUInt16(0x1234);
    writer.WriteBool(true);
    // 1.0f is 0x3F800000 and -2.0 is 0xC000000000000000, both sent lowest byte first; hence the
    // seven zeros before 0xC0.
    const std::vector<std::uint8_t> expected = {0x00, 0x00, 0x80, 0x3F, 0,    0,    0, 0,
                                                0,    0,    0x00, 0xC0, 0x34, 0x12, 1};
    EXPECT_EQ(BytesOf(writer), expected);
    // Reads the handwritten bytes, not the writer's, so the reader is checked on its own.
    NetReader reader(expected);
    EXPECT_EQ(reader.ReadFloat(), 1.0f);
    EXPECT_EQ(reader.ReadDouble(), -2.0);
    EXPECT_EQ(reader.ReadUInt16(), 0x1234);
    EXPECT_TRUE(reader.ReadBool());
}

TEST(NetWriter, NullStringsAndListsStayDistinctFromEmptyOnes) {
    NetWriter writer;
    writer.WriteNullableString(std::nullopt);
    // A default string_view has a null data pointer, yet it has to arrive as an empty string and
    // not as null.
    writer.WriteString(std::string_view{});
    writer.WriteString(std::string_view{"Привет"});
    writer.WriteNullableStringList(std::nullopt);
    writer.WriteStringList(std::vector<std::string>{});
    writer.WriteStringList(std::vector<std::string>{"a", "", "bc"});
    const auto bytes = BytesOf(writer);
    NetReader reader(bytes);
    EXPECT_EQ(reader.ReadNullableString(), std::nullopt);
    EXPECT_EQ(reader.ReadNullableString(), std::optional<std::string>{""});
    EXPECT_EQ(reader.ReadString(), "Привет");
    EXPECT_EQ(reader.ReadNullableStringList(), std::nullopt);
    EXPECT_EQ(reader.ReadNullableStringList(),
              std::optional<std::vector<std::string>>{std::vector<std::string>{}});
    EXPECT_EQ(reader.ReadStringList(), (std::vector<std::string>{"a", "", "bc"}));
    EXPECT_FALSE(reader.hasFailed());
    EXPECT_TRUE(reader.isAtEnd());
}

TEST(NetWriter, GuidsVectorsAndBlocksRoundTrip) {
    engine::NetGuid guid{};
    // Gives 0x00, 0x11 up to 0xFF, sixteen different bytes, so swapped ones show up.
    for (std::size_t i = 0; i < guid.size(); ++i) {
        guid[i] = static_cast<std::uint8_t>(i * 17);
    }
    const std::vector<std::uint8_t> block = {9, 8, 7};
    NetWriter writer;
    writer.WriteGuid(guid);
    writer.WriteVector2({1.5f, -2.0f});
    writer.WriteVector3({3.0f, 4.0f, -0.25f});
    writer.WriteBlock(block);
    // The guid, two floats, three floats, then one length byte and the block's three; nothing is
    // padded.
    EXPECT_EQ(writer.size(), 16u + 8u + 12u + 4u);
    const auto bytes = BytesOf(writer);
    NetReader reader(bytes);
    EXPECT_EQ(reader.ReadGuid(), guid);
    EXPECT_EQ(reader.ReadVector2(), (engine::Vector2{1.5f, -2.0f}));
    EXPECT_EQ(reader.ReadVector3(), (engine::Vector3{3.0f, 4.0f, -0.25f}));
    const auto readBlock = reader.ReadBlock();
    EXPECT_EQ(std::vector<std::uint8_t>(readBlock.begin(), readBlock.end()), block);
    EXPECT_TRUE(reader.isAtEnd());
}

TEST(NetReader, MalformedInputFailsTheMessageAndLaterReadsGiveDefaults) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::function<void(NetReader&)> read;
    };
    // In the 64-bit case the tenth byte has room for one bit, so 0x02 would be bit 64; in the
    // 32-bit case 0x1F in the fifth byte sets bit 32. The huge string length is a valid varint, so
    // it has to be refused as a length. The list count decodes to 268435455 with two bytes behind
    // it.
    const Case cases[] = {
        {"empty input", {}, [](NetReader& r) { r.ReadVarInt(); }},
        {"unterminated varint", {0x80, 0x80}, [](NetReader& r) { r.ReadVarUInt(); }},
        {"varint wider than 64 bits",
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02},
         [](NetReader& r) { r.ReadVarUInt(); }},
        {"varint wider than 32 bits", {0xFF, 0xFF, 0xFF, 0xFF, 0x1F}, [](NetReader& r) { r.ReadVarInt(); }},
        {"string longer than the message", {0x10, 'a', 'b'}, [](NetReader& r) { r.ReadString(); }},
        {"huge string length",
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},
         [](NetReader& r) { r.ReadString(); }},
        {"huge list count", {0xFF, 0xFF, 0xFF, 0x7F, 0x01, 0x01}, [](NetReader& r) { r.ReadStringList(); }},
        {"invalid UTF-8", {0x03, 0xC3, 0x28}, [](NetReader& r) { r.ReadString(); }},
        {"overlong UTF-8", {0x03, 0xC0, 0xAF}, [](NetReader& r) { r.ReadString(); }},
        {"bool other than 0 or 1", {0x02}, [](NetReader& r) { r.ReadBool(); }},
        {"truncated float", {0x00, 0x00, 0x80}, [](NetReader& r) { r.ReadFloat(); }},
        {"truncated guid", std::vector<std::uint8_t>(15, 0), [](NetReader& r) { r.ReadGuid(); }},
        {"block longer than the message", {0x05, 0x01}, [](NetReader& r) { r.ReadBlock(); }},
    };
    for (const Case& c : cases) {
        // A failure sticks to its reader, so each case needs a new one.
        NetReader reader(c.bytes);
        c.read(reader);
        EXPECT_TRUE(reader.hasFailed()) << c.what;
        EXPECT_FALSE(reader.failureReason().empty()) << c.what;
        EXPECT_EQ(reader.ReadVarInt(), 0) << c.what;
        EXPECT_EQ(reader.ReadString(), "") << c.what;
    }
}

TEST(NetReader, FloatsKeepSpecialValues) {
    NetWriter writer;
    writer.WriteFloat(std::numeric_limits<float>::infinity());
    writer.WriteFloat(std::numeric_limits<float>::quiet_NaN());
    writer.WriteDouble(-0.0);
    const auto bytes = BytesOf(writer);
    NetReader reader(bytes);
    // NaN is unequal to itself and -0.0 equals 0.0, so EXPECT_EQ could not check these two.
    EXPECT_TRUE(std::isinf(reader.ReadFloat()));
    EXPECT_TRUE(std::isnan(reader.ReadFloat()));
    EXPECT_TRUE(std::signbit(reader.ReadDouble()));
}
