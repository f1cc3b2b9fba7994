/*
 * Encodes messages and calls into a caller's buffer, leaving out of each call what the context
 * already holds. WriteCall first gets a slot from SlotFor, which may put a definition into the
 * buffer, then writes the header and the fields its bits announce, updating the context as the
 * reader will. For unreliable parts, SealDefinitions records where new definitions end in the
 * stream, and SlotKnownAt releases a slot once that offset is acknowledged.
 */
#include "engine/net/MessageStreamWriter.hpp"

#include <cmath>

namespace engine {

namespace message_stream {

std::int64_t ToMilliseconds(double seconds) {
    // Rounds to the nearest, so 0.0166 s becomes 17 ms; infinities and NaN become 0 because
    // llround has no defined result for them.
    return std::isfinite(seconds) ? static_cast<std::int64_t>(std::llround(seconds * 1000.0)) : 0;
}

void CallContext::Remember(std::uint32_t slot, const std::vector<std::uint8_t>& callArguments) {
    if (callArguments.size() <= REMEMBERED_ARGUMENTS) {
        arguments[slot] = callArguments;
    } else {
        // Erased rather than left, so the entry is never older than the slot's last call. Reader
        // and writer share this rule: 64 bytes are kept, 65 are not.
        arguments.erase(slot);
    }
}

} // namespace message_stream

using namespace message_stream;

namespace {

void WriteHash(NetWriter& out, std::uint32_t hash) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.WriteByte(static_cast<std::uint8_t>(hash >> shift));
    }
}

} // namespace

MessageStreamWriter::MessageStreamWriter(std::int64_t startMs, SlotLookup knownSlots)
    : m_definesSlots(false), m_knownSlots(std::move(knownSlots)) {
    m_context.timeMs = startMs;
}

void MessageStreamWriter::WriteMessage(NetWriter& out, std::span<const std::uint8_t> message) {
    out.WriteByte(MESSAGE);
    out.WriteBlock(message);
}

void MessageStreamWriter::DefineSlot(NetWriter& out, std::uint32_t hash) {
    if (m_definesSlots) {
        SlotFor(out, hash);
    }
}

std::optional<std::uint32_t> MessageStreamWriter::SlotFor(NetWriter& out, std::uint32_t hash) {
    if (!m_definesSlots) {
        // With no lookup, or no slot known to the reader, the call carries its whole hash.
        return m_knownSlots ? m_knownSlots(hash) : std::nullopt;
    }
    if (const auto found = m_slots.find(hash); found != m_slots.end()) {
        return found->second.number;
    }
    // Once the table is full, further calls still go out, with inline hashes.
    if (m_slots.size() >= MAX_SLOTS) {
        return std::nullopt;
    }
    out.WriteByte(SLOT_DEFINITION);
    WriteHash(out, hash);
    // Taken before the insertion, so numbers count from 0 and match the reader's table index.
    const auto number = static_cast<std::uint32_t>(m_slots.size());
    m_slots.emplace(hash, Slot{number, std::nullopt});
    m_unsealed.push_back(hash);
    return number;
}

void MessageStreamWriter::WriteCall(NetWriter& out, const NetCall& call) {
    // Must come before the header byte: a new slot's definition is written to the same buffer and
    // has to precede the call.
    const std::optional<std::uint32_t> slot = SlotFor(out, call.functionHash);
    CallContext& context = m_context;
    const bool target =
        !context.haveTarget || call.netId != context.netId || call.componentIndex != context.componentIndex;
    const std::int64_t time = ToMilliseconds(call.time);
    const auto previous = slot ? context.arguments.find(*slot) : context.arguments.end();
    const bool sameArguments = previous != context.arguments.end() && previous->second == call.arguments;
    // Slots 0 to 14 fit in the header. Slot 20 is written as 15 and then a varint 6; no slot as 15
    // and then 0.
    const std::uint32_t slotBits = slot && *slot < CALL_SLOT_EXTENDED ? *slot : CALL_SLOT_EXTENDED;
    // A repeat on slot 2 with the same target and arguments but a new time is 0x80 | 0x20 | 2 =
    // 0xA2, followed by the time alone.
    out.WriteByte(static_cast<std::uint8_t>(CALL | (target ? CALL_TARGET : 0) |
                                            (time != context.timeMs ? CALL_TIME : 0) |
                                            (sameArguments ? 0 : CALL_ARGUMENTS) | slotBits));
    if (slotBits == CALL_SLOT_EXTENDED) {
        out.WriteVarUInt(slot ? *slot - (CALL_SLOT_EXTENDED - 1) : 0);
        if (!slot) {
            WriteHash(out, call.functionHash);
        }
    }
    if (target) {
        out.WriteVarUInt(call.netId);
        out.WriteVarUInt(call.componentIndex);
        context.haveTarget = true;
        context.netId = call.netId;
        context.componentIndex = call.componentIndex;
    }
    if (time != context.timeMs) {
        // The difference may be negative, when a call was made earlier than the one written before
        // it.
        out.WriteVarLong(time - context.timeMs);
        context.timeMs = time;
    }
    if (sameArguments) {
        return;
    }
    out.WriteBlock(call.arguments);
    if (slot) {
        context.Remember(*slot, call.arguments);
    }
}

void MessageStreamWriter::SealDefinitions(std::uint64_t end) {
    for (const std::uint32_t hash : m_unsealed) {
        // Until this is set, SlotKnownAt withholds the slot.
        m_slots.at(hash).definedBy = end;
    }
    m_unsealed.clear();
}

std::optional<std::uint32_t> MessageStreamWriter::SlotKnownAt(std::uint32_t hash,
                                                              std::uint64_t acknowledged) const {
    const auto found = m_slots.find(hash);
    // A definition ending at offset 300 is usable from acknowledgement 300 on, not at 299.
    if (found == m_slots.end() || !found->second.definedBy || *found->second.definedBy > acknowledged) {
        return std::nullopt;
    }
    return found->second.number;
}

} // namespace engine
