#pragma once
// NetWriter: builds the byte form of one network message. Every value the game sends (message fields,
// remote-call arguments, replicated values) goes through here, so host and remote peers see the same
// bytes. Integers are zigzag LEB128 variable-length, floats little-endian IEEE 754, strings
// length-prefixed UTF-8 where the prefix 0 stands for "no string" so a null string survives the trip
// distinct from an empty one.

#include "engine/core/Vector3.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A 16-byte identifier (for example a random message id) carried as raw bytes.
using NetGuid = std::array<std::uint8_t, 16>;

class NetWriter {
public:
    void WriteByte(std::uint8_t value) { m_bytes.push_back(value); }
    void WriteBytes(std::span<const std::uint8_t> bytes);
    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    // Little-endian fixed width, for fields whose size must not depend on the value.
    void WriteUInt16(std::uint16_t value);
    void WriteVarUInt(std::uint64_t value);
    void WriteVarInt(std::int32_t value);
    void WriteVarLong(std::int64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteString(std::string_view value);
    void WriteNullableString(const std::optional<std::string>& value);
    void WriteStringList(const std::vector<std::string>& values);
    void WriteNullableStringList(const std::optional<std::vector<std::string>>& values);
    void WriteGuid(const NetGuid& value);
    // Plain float pairs and triples.
    void WriteVector2(Vector2 value);
    void WriteVector3(Vector3 value);
    // A length-prefixed block, so a reader can skip or isolate what a nested writer produced.
    void WriteBlock(std::span<const std::uint8_t> bytes);

    std::span<const std::uint8_t> bytes() const { return m_bytes; }
    std::size_t size() const { return m_bytes.size(); }
    void Clear() { m_bytes.clear(); }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace engine
