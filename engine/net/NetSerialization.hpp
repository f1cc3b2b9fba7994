/*
 * Maps C++ types to wire encodings through overloads, so generic code can send a value without
 * knowing its format. WriteValue and ReadValue are the entry points: overload resolution picks the
 * NetWrite or NetRead for the type, which forwards to the matching NetWriter or NetReader method.
 * The two halves of a pair must stay symmetric, since the bytes do not say which type wrote them.
 * A failed read shows only in the reader's state, so callers check hasFailed() afterwards.
 */
#pragma once
// How a value of a given C++ type is written to and read from the wire, for remote-call arguments
// and replicated values. Each supported type has a NetWrite / NetRead pair; game types add their own
// pair in their namespace (found by argument-dependent lookup), built from the writer's primitives.
// Enumerations travel as variable-length integers of their underlying type.

#include "engine/net/NetReader.hpp"
#include "engine/net/NetWriter.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

inline void NetWrite(NetWriter& writer, bool value) {
    writer.WriteBool(value);
}
// The NetRead overloads take a non-const reference, so the variable must have exactly the
// supported type; a near match such as a 16-bit integer does not convert.
inline void NetRead(NetReader& reader, bool& value) {
    value = reader.ReadBool();
}
inline void NetWrite(NetWriter& writer, std::int32_t value) {
    writer.WriteVarInt(value);
}
inline void NetRead(NetReader& reader, std::int32_t& value) {
    value = reader.ReadVarInt();
}
inline void NetWrite(NetWriter& writer, std::uint32_t value) {
    writer.WriteVarUInt(value);
}
// Writing shares the 64-bit encoding, but reading uses the narrower check, so a value above
// 0xFFFFFFFF fails instead of being cut to 32 bits.
inline void NetRead(NetReader& reader, std::uint32_t& value) {
    value = reader.ReadVarUInt32();
}
inline void NetWrite(NetWriter& writer, std::int64_t value) {
    writer.WriteVarLong(value);
}
inline void NetRead(NetReader& reader, std::int64_t& value) {
    value = reader.ReadVarLong();
}
inline void NetWrite(NetWriter& writer, std::uint64_t value) {
    writer.WriteVarUInt(value);
}
inline void NetRead(NetReader& reader, std::uint64_t& value) {
    value = reader.ReadVarUInt();
}
inline void NetWrite(NetWriter& writer, float value) {
    writer.WriteFloat(value);
}
inline void NetRead(NetReader& reader, float& value) {
    value = reader.ReadFloat();
}
inline void NetWrite(NetWriter& writer, double value) {
    writer.WriteDouble(value);
}
inline void NetRead(NetReader& reader, double& value) {
    value = reader.ReadDouble();
}
// A plain string is always written as present. Its bytes match those of an optional that holds the
// same text, so either type can read the other's output, except that a null arrives here as an
// empty string.
inline void NetWrite(NetWriter& writer, const std::string& value) {
    writer.WriteString(std::string_view{value});
}
inline void NetRead(NetReader& reader, std::string& value) {
    value = reader.ReadString();
}
inline void NetWrite(NetWriter& writer, const std::optional<std::string>& value) {
    writer.WriteNullableString(value);
}
inline void NetRead(NetReader& reader, std::optional<std::string>& value) {
    value = reader.ReadNullableString();
}
inline void NetWrite(NetWriter& writer, const std::vector<std::string>& value) {
    writer.WriteStringList(value);
}
inline void NetRead(NetReader& reader, std::vector<std::string>& value) {
    value = reader.ReadStringList();
}
inline void NetWrite(NetWriter& writer, const std::optional<std::vector<std::string>>& value) {
    writer.WriteNullableStringList(value);
}
inline void NetRead(NetReader& reader, std::optional<std::vector<std::string>>& value) {
    value = reader.ReadNullableStringList();
}
inline void NetWrite(NetWriter& writer, const NetGuid& value) {
    writer.WriteGuid(value);
}
inline void NetRead(NetReader& reader, NetGuid& value) {
    value = reader.ReadGuid();
}
inline void NetWrite(NetWriter& writer, Vector2 value) {
    writer.WriteVector2(value);
}
inline void NetRead(NetReader& reader, Vector2& value) {
    value = reader.ReadVector2();
}
inline void NetWrite(NetWriter& writer, Vector3 value) {
    writer.WriteVector3(value);
}
inline void NetRead(NetReader& reader, Vector3& value) {
    value = reader.ReadVector3();
}

// Widening to 64 bits gives enumerations one format whatever their underlying type, so changing
// that type leaves the encoding of existing values alone. Zigzag doubles a non-negative value:
// enumerator 3 travels as the single byte 6, while 64 becomes 128 and takes two bytes.
template <class E>
requires std::is_enum_v<E>
void NetWrite(NetWriter& writer, E value) {
    NetWrite(writer, static_cast<std::int64_t>(value));
}
template <class E>
requires std::is_enum_v<E>
void NetRead(NetReader& reader, E& value) {
    std::int64_t raw = 0;
    NetRead(reader, raw);
    value = static_cast<E>(raw);
}

// Writes any supported value; the one call generic code uses.
template <class T> void WriteValue(NetWriter& writer, const T& value) {
    // The call is unqualified on purpose: argument-dependent lookup then finds a NetWrite in the
    // value's own namespace, even one declared after this template.
    NetWrite(writer, value);
}
// Overloads cannot differ by return type alone, so the value is default-constructed and filled
// through a reference. T must therefore be default-constructible.
template <class T> T ReadValue(NetReader& reader) {
    T value{};
    NetRead(reader, value);
    return value;
}

} // namespace engine
