#pragma once
// MessageStreamWriter: writes the items a link carries: typed messages and remote calls. A remote call
// is written against what the reader already knows from the items before it in the same context, so
// the calls of one object in a row cost a byte or two each: the target is left out when it is the
// previous call's, the time when it is the previous call's, the arguments when they are the previous
// arguments of the same call, and the call's 32-bit hash becomes a small slot number once a
// definition of the slot has gone before.
//
// The byte form of an item (MessageStreamReader reads it):
//   0x00 message:          varint length, the message (16-bit id and fields)
//   0x01 slot definition:  4-byte hash (little-endian); it takes the next free slot number
//   0x80 | bits call:      bit 6 target follows (varint net id, varint component index), bit 5 time
//                          follows (zigzag varint, milliseconds after the previous time), bit 4
//                          arguments follow (varint length, bytes); bits 0-3 the slot, where 15 means
//                          a varint follows: 0 for an inline 4-byte hash, n for slot 14 + n.
//
// A reliable stream is one context for its whole life and defines its own slots. The unreliable part
// of a packet is a context of its own, which may use a slot only once the reader is known to have
// its definition.

#include "engine/net/NetCall.hpp"
#include "engine/net/NetWriter.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace engine {

namespace message_stream {

inline constexpr std::uint8_t MESSAGE = 0x00;
inline constexpr std::uint8_t SLOT_DEFINITION = 0x01;
inline constexpr std::uint8_t CALL = 0x80;
inline constexpr std::uint8_t CALL_TARGET = 0x40;
inline constexpr std::uint8_t CALL_TIME = 0x20;
inline constexpr std::uint8_t CALL_ARGUMENTS = 0x10;
inline constexpr std::uint8_t CALL_SLOT_MASK = 0x0F;
inline constexpr std::uint8_t CALL_SLOT_EXTENDED = 0x0F;
// More distinct calls than this on one link are refused; a game has far fewer.
inline constexpr std::size_t MAX_SLOTS = 1024;
// Arguments up to this size are remembered for the next call of the same slot.
inline constexpr std::size_t REMEMBERED_ARGUMENTS = 64;

// Milliseconds on the stream's clock for a time in seconds.
std::int64_t ToMilliseconds(double seconds);

// What writer and reader of one context both know from the calls before: the same rules on both
// sides keep them agreeing.
struct CallContext {
    bool haveTarget = false;
    std::uint32_t netId = 0;
    std::uint32_t componentIndex = 0;
    std::int64_t timeMs = 0;
    // The previous arguments of each slot, where they were small enough to remember.
    std::map<std::uint32_t, std::vector<std::uint8_t>> arguments;

    void Remember(std::uint32_t slot, const std::vector<std::uint8_t>& callArguments);
};

} // namespace message_stream

class MessageStreamWriter {
public:
    // A slot the unreliable part may use instead of the hash; none when the reader may lack it.
    using SlotLookup = std::function<std::optional<std::uint32_t>(std::uint32_t hash)>;

    // A reliable stream's writer, which defines slots as it goes.
    MessageStreamWriter() = default;
    // An unreliable part's writer: times count from `startMs`, slots come from `knownSlots`.
    MessageStreamWriter(std::int64_t startMs, SlotLookup knownSlots);

    void WriteMessage(NetWriter& out, std::span<const std::uint8_t> message);
    void WriteCall(NetWriter& out, const NetCall& call);
    // Defines a slot for `hash` now if it has none, so that later unreliable parts can use it.
    void DefineSlot(NetWriter& out, std::uint32_t hash);

    // Reliable writer: slots defined since the last call end at stream offset `end`; a slot can be
    // used by unreliable parts once the reader has acknowledged that offset.
    void SealDefinitions(std::uint64_t end);
    std::optional<std::uint32_t> SlotKnownAt(std::uint32_t hash, std::uint64_t acknowledged) const;

private:
    struct Slot {
        std::uint32_t number;
        std::optional<std::uint64_t> definedBy;
    };

    std::optional<std::uint32_t> SlotFor(NetWriter& out, std::uint32_t hash);

    const bool m_definesSlots = true;
    SlotLookup m_knownSlots;
    std::map<std::uint32_t, Slot> m_slots;
    std::vector<std::uint32_t> m_unsealed;
    message_stream::CallContext m_context;
};

} // namespace engine
