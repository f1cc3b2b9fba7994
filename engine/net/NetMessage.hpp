#pragma once
// What a typed network message is: a struct with a stable NAME, a Serialize into a NetWriter and a
// Deserialize from a NetReader. Its 16-bit wire id is derived from NAME (never from a compiler's
// type name, which differs between compilers), so every build of the game agrees on it.

#include "engine/net/NetReader.hpp"
#include "engine/net/NetWriter.hpp"

#include <concepts>
#include <cstdint>
#include <string_view>

namespace engine {

// FNV-1a over the name, folded from 32 to 16 bits. Collisions between registered names are caught
// when a handler is registered.
constexpr std::uint16_t MessageIdOf(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<std::uint16_t>((hash >> 16) ^ (hash & 0xFFFFu));
}

template <typename T>
concept NetMessage = requires(const T& message, T& target, NetWriter& writer, NetReader& reader) {
    { T::NAME } -> std::convertible_to<std::string_view>;
    message.Serialize(writer);
    target.Deserialize(reader);
};

template <NetMessage T> constexpr std::uint16_t MessageIdOf() {
    return MessageIdOf(std::string_view{T::NAME});
}

// The byte form of one message as it travels: the 16-bit id, then the fields.
template <NetMessage T> void WriteMessage(NetWriter& writer, const T& message) {
    writer.WriteUInt16(MessageIdOf<T>());
    message.Serialize(writer);
}

// How a message or call travels: every remote call and message goes reliable and ordered; only
// transform snapshots, which a newer one replaces anyway, go unreliable.
enum class NetChannel : std::uint8_t { Reliable = 0, Unreliable = 1 };

// Network ticks a second unless set: two transform snapshots to an interpolation buffer of 0.1 s.
inline constexpr float DEFAULT_NETWORK_TICK_RATE = 20.0f;

} // namespace engine
