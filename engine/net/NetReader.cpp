/*
 * Decodes the primitive values of a received message from a borrowed byte span, moving one cursor
 * forward through it. Fixed-width and counted reads go through ReadBytes, the one place that
 * advances the cursor, and the composite reads are built on the primitives. Failure is sticky:
 * once Fail has run, ReadBytes hands out nothing more, so callers may chain reads and check
 * hasFailed() once at the end. Values must be read in exactly the order they were written, because
 * the bytes carry no field names or type tags.
 */
#include "engine/net/NetReader.hpp"

#include "engine/core/Utf8.hpp"

#include <algorithm>
#include <bit>

namespace engine {

// Only the first call takes effect, so follow-on errors cannot hide the cause. The reason is
// stored as a view, not a copy, so its text must outlive the reader; the calls here pass string
// literals.
void NetReader::Fail(std::string_view reason) {
    if (!m_failed) {
        m_failed = true;
        m_failureReason = reason;
    }
}

// Returns either exactly count bytes or none, never a partial run. An empty result is not proof of
// failure, since a count of 0 also gives one.
std::span<const std::uint8_t> NetReader::ReadBytes(std::size_t count) {
    if (m_failed) {
        return {};
    }
    // Comparing with what is left, rather than adding count to the position, cannot overflow for a
    // huge count.
    if (count > remaining()) {
        Fail("read past the end of the message");
        return {};
    }
    const auto bytes = m_bytes.subspan(m_position, count);
    m_position += count;
    return bytes;
}

std::uint8_t NetReader::ReadByte() {
    const auto bytes = ReadBytes(1);
    return bytes.empty() ? 0 : bytes[0];
}

bool NetReader::ReadBool() {
    const std::uint8_t value = ReadByte();
    // Rejecting 2 to 255 leaves one valid encoding for each bool.
    if (value > 1) {
        Fail("bool byte other than 0 or 1");
        return false;
    }
    return value == 1;
}

// Assembles little-endian bytes by shifting, so the result does not depend on the host's byte
// order: 34 12 (hex) gives 0x1234. byteCount must not exceed 8, or the shift would pass 63. A
// failed read leaves the value 0.
std::uint64_t NetReader::ReadFixed(int byteCount) {
    const auto bytes = ReadBytes(static_cast<std::size_t>(byteCount));
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        value |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    }
    return value;
}

std::uint16_t NetReader::ReadUInt16() {
    return static_cast<std::uint16_t>(ReadFixed(2));
}

// Each byte gives seven payload bits, lowest group first, and its top bit says that another byte
// follows. For example AC 02 (hex) gives 0x2C + (2 << 7) = 300. At most ten bytes are consumed.
std::uint64_t NetReader::ReadVarUInt() {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        const std::uint8_t byte = ReadByte();
        // ReadByte returns 0 on failure, which would otherwise look like a valid final byte.
        if (m_failed) {
            return 0;
        }
        const std::uint64_t payload = byte & 0x7F;
        // The tenth byte may only carry the top bit of a 64-bit value.
        if (shift == 63 && payload > 1) {
            Fail("variable-length integer wider than 64 bits");
            return 0;
        }
        value |= payload << shift;
        if ((byte & 0x80) == 0) {
            return value;
        }
    }
    Fail("variable-length integer wider than 64 bits");
    return 0;
}

std::uint32_t NetReader::ReadVarUInt32() {
    const std::uint64_t value = ReadVarUInt();
    if (value > 0xFFFFFFFFu) {
        Fail("variable-length integer wider than 32 bits");
        return 0;
    }
    return static_cast<std::uint32_t>(value);
}

// Undoes the zigzag mapping: the low bit is the sign and the rest the magnitude. For 3, zigzag >>
// 1 is 1 and the mask is all ones, giving -2; for 4 the mask is 0, giving 2.
std::int32_t NetReader::ReadVarInt() {
    const std::uint32_t zigzag = ReadVarUInt32();
    return static_cast<std::int32_t>((zigzag >> 1) ^ (~(zigzag & 1) + 1));
}

std::int64_t NetReader::ReadVarLong() {
    const std::uint64_t zigzag = ReadVarUInt();
    return static_cast<std::int64_t>((zigzag >> 1) ^ (~(zigzag & 1) + 1));
}

float NetReader::ReadFloat() {
    return std::bit_cast<float>(static_cast<std::uint32_t>(ReadFixed(4)));
}

double NetReader::ReadDouble() {
    return std::bit_cast<double>(ReadFixed(8));
}

bool NetReader::ReadPresentCount(std::uint64_t& count) {
    const std::uint64_t stored = ReadVarUInt();
    // Null and failure both return false, so a caller that must tell them apart has to look at
    // hasFailed().
    if (m_failed || stored == 0) {
        return false;
    }
    count = stored - 1;
    // Every element takes at least one byte, so a count beyond what is left is a lie; checking it
    // here keeps a forged count from reserving memory.
    if (count > remaining()) {
        Fail("length larger than the rest of the message");
        return false;
    }
    return true;
}

std::optional<std::string> NetReader::ReadNullableString() {
    std::uint64_t length = 0;
    if (!ReadPresentCount(length)) {
        return std::nullopt;
    }
    const auto bytes = ReadBytes(static_cast<std::size_t>(length));
    std::string text(bytes.begin(), bytes.end());
    // The check runs on the whole string, after its bytes are consumed.
    if (!IsValidUtf8(text)) {
        Fail("string that is not UTF-8");
        return std::nullopt;
    }
    return text;
}

std::string NetReader::ReadString() {
    return ReadNullableString().value_or(std::string{});
}

std::optional<std::vector<std::string>> NetReader::ReadNullableStringList() {
    std::uint64_t count = 0;
    if (!ReadPresentCount(count)) {
        return std::nullopt;
    }
    std::vector<std::string> values;
    values.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count && !m_failed; ++i) {
        // A null element becomes an empty string, so only the list itself can be null.
        values.push_back(ReadString());
    }
    // A list cut short by a bad element is dropped whole rather than returned in part.
    if (m_failed) {
        return std::nullopt;
    }
    return values;
}

std::vector<std::string> NetReader::ReadStringList() {
    return ReadNullableStringList().value_or(std::vector<std::string>{});
}

NetGuid NetReader::ReadGuid() {
    NetGuid value{};
    const auto bytes = ReadBytes(value.size());
    if (!bytes.empty()) {
        std::copy(bytes.begin(), bytes.end(), value.begin());
    }
    return value;
}

Vector2 NetReader::ReadVector2() {
    const float x = ReadFloat();
    const float y = ReadFloat();
    return {x, y};
}

Vector3 NetReader::ReadVector3() {
    const float x = ReadFloat();
    const float y = ReadFloat();
    const float z = ReadFloat();
    return {x, y, z};
}

// The prefix here is the plain length, without the + 1 that strings and lists use, so a block has
// no null form.
std::span<const std::uint8_t> NetReader::ReadBlock() {
    const std::uint64_t length = ReadVarUInt();
    if (length > remaining()) {
        Fail("length larger than the rest of the message");
        return {};
    }
    return ReadBytes(static_cast<std::size_t>(length));
}

} // namespace engine
