/*
 * Appends encoded values to one growing byte vector; nothing is ever patched in place, so the
 * order of calls is the wire layout. Composite writes are built from the primitive ones, and each
 * layout is mirrored by a NetReader method. A change to an encoding has to be made on both sides
 * together.
 */
#include "engine/net/NetWriter.hpp"

#include <bit>

namespace engine {

void NetWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void NetWriter::WriteUInt16(std::uint16_t value) {
    WriteByte(static_cast<std::uint8_t>(value & 0xFF));
    WriteByte(static_cast<std::uint8_t>(value >> 8));
}

// Emits seven bits at a time, lowest group first, with the top bit set while more follow: 300
// becomes AC 02 (hex), and values below 128 take one byte.
void NetWriter::WriteVarUInt(std::uint64_t value) {
    while (value >= 0x80) {
        WriteByte(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    WriteByte(static_cast<std::uint8_t>(value));
}

// Zigzag keeps small negative numbers short: 0, -1, 1, -2 become 0, 1, 2, 3. The shift is done on
// unsigned bits, and the XOR flips them all for a negative value.
void NetWriter::WriteVarInt(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    WriteVarUInt((bits << 1) ^ (value < 0 ? 0xFFFFFFFFu : 0u));
}

void NetWriter::WriteVarLong(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    WriteVarUInt((bits << 1) ^ (value < 0 ? ~std::uint64_t{0} : std::uint64_t{0}));
}

void NetWriter::WriteFloat(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        WriteByte(static_cast<std::uint8_t>(bits >> shift));
    }
}

void NetWriter::WriteDouble(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8) {
        WriteByte(static_cast<std::uint8_t>(bits >> shift));
    }
}

// The prefix is the byte count plus one, leaving 0 free for null: an empty string is the single
// byte 1, and "hi" is 3 followed by its two bytes.
void NetWriter::WriteString(std::string_view value) {
    WriteVarUInt(static_cast<std::uint64_t>(value.size()) + 1);
    m_bytes.insert(m_bytes.end(), value.begin(), value.end());
}

void NetWriter::WriteNullableString(const std::optional<std::string>& value) {
    if (!value) {
        WriteVarUInt(0);
        return;
    }
    WriteString(std::string_view{*value});
}

void NetWriter::WriteStringList(const std::vector<std::string>& values) {
    WriteVarUInt(static_cast<std::uint64_t>(values.size()) + 1);
    for (const std::string& value : values) {
        WriteString(std::string_view{value});
    }
}

void NetWriter::WriteNullableStringList(const std::optional<std::vector<std::string>>& values) {
    if (!values) {
        WriteVarUInt(0);
        return;
    }
    WriteStringList(*values);
}

void NetWriter::WriteGuid(const NetGuid& value) {
    WriteBytes(value);
}

void NetWriter::WriteVector2(Vector2 value) {
    WriteFloat(value.x);
    WriteFloat(value.y);
}

void NetWriter::WriteVector3(Vector3 value) {
    WriteFloat(value.x);
    WriteFloat(value.y);
    WriteFloat(value.z);
}

// Uses the bare length, so an empty block is the single byte 0, which in a string would mean null.
void NetWriter::WriteBlock(std::span<const std::uint8_t> bytes) {
    WriteVarUInt(bytes.size());
    WriteBytes(bytes);
}

} // namespace engine
