/*
 * Decodes a byte span item by item and hands messages and calls to the sink, while slot
 * definitions only extend the slot table. ReadCall fills in what a call leaves out from the
 * context and updates it in step with the writer, so spans must be read in the order they were
 * written. A reader made for an unreliable part has its own context but looks slots up in the
 * reliable reader, which must outlive it.
 */
#include "engine/net/MessageStreamReader.hpp"

#include "engine/net/MessageStreamWriter.hpp"
#include "engine/net/NetReader.hpp"

namespace engine {

using namespace message_stream;

namespace {

// Least significant byte first, as WriteHash writes it. The caller checks for failure.
std::uint32_t ReadHash(NetReader& reader) {
    std::uint32_t hash = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        hash |= static_cast<std::uint32_t>(reader.ReadByte()) << shift;
    }
    return hash;
}

} // namespace

MessageStreamReader::MessageStreamReader(std::int64_t startMs, const MessageStreamReader& reliable)
    : m_reliable(&reliable) {
    m_context.timeMs = startMs;
}

bool MessageStreamReader::SlotHash(std::uint32_t slot, std::uint32_t& hash) const {
    const std::vector<std::uint32_t>& table = m_reliable != nullptr ? m_reliable->m_slotHashes : m_slotHashes;
    if (slot >= table.size()) {
        return false;
    }
    hash = table[slot];
    return true;
}

bool MessageStreamReader::Read(std::span<const std::uint8_t> bytes, const Sink& sink) {
    NetReader reader(bytes);
    while (!reader.isAtEnd()) {
        const std::uint8_t header = reader.ReadByte();
        if ((header & CALL) != 0) {
            NetCall call;
            if (!ReadCall(reader, header, call)) {
                return false;
            }
            // A sink that stops the reading is not a malformed stream, so the result is still
            // true.
            if (!sink.call(std::move(call))) {
                return true;
            }
        } else if (header == MESSAGE) {
            const auto message = reader.ReadBlock();
            if (reader.hasFailed()) {
                return false;
            }
            if (!sink.message(message)) {
                return true;
            }
        } else if (header == SLOT_DEFINITION && m_reliable == nullptr && m_slotHashes.size() < MAX_SLOTS) {
            // The slot's number is its index here, so definitions must be kept in arrival order.
            m_slotHashes.push_back(ReadHash(reader));
            if (reader.hasFailed()) {
                return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

bool MessageStreamReader::ReadCall(NetReader& reader, std::uint8_t header, NetCall& call) {
    bool haveSlot = true;
    std::uint32_t slot = header & CALL_SLOT_MASK;
    if (slot == CALL_SLOT_EXTENDED) {
        const std::uint32_t extended = reader.ReadVarUInt32();
        // Checked before the addition below, which could otherwise wrap: 0xFFFFFFF5 + 14 would
        // become slot 3.
        if (extended > MAX_SLOTS) {
            return false;
        }
        haveSlot = extended != 0;
        // A value of 1 gives slot 15, the first that does not fit in the header; 0 means that an
        // inline hash follows.
        slot = extended + (CALL_SLOT_EXTENDED - 1);
    }
    if (!haveSlot) {
        call.functionHash = ReadHash(reader);
    } else if (!SlotHash(slot, call.functionHash)) {
        return false;
    }
    CallContext& context = m_context;
    if ((header & CALL_TARGET) != 0) {
        context.netId = reader.ReadVarUInt32();
        context.componentIndex = reader.ReadVarUInt32();
        context.haveTarget = true;
    } else if (!context.haveTarget) {
        // The first call of a context has no earlier target to fall back on.
        return false;
    }
    if ((header & CALL_TIME) != 0) {
        // Wrapping, not overflowing, on a forged delta.
        context.timeMs = static_cast<std::int64_t>(static_cast<std::uint64_t>(context.timeMs) +
                                                   static_cast<std::uint64_t>(reader.ReadVarLong()));
    }
    call.netId = context.netId;
    call.componentIndex = context.componentIndex;
    call.time = static_cast<double>(context.timeMs) / 1000.0;
    if ((header & CALL_ARGUMENTS) == 0) {
        // A call with an inline hash has no slot to remember under, so it must carry its
        // arguments.
        const auto remembered = haveSlot ? context.arguments.find(slot) : context.arguments.end();
        if (remembered == context.arguments.end()) {
            return false;
        }
        call.arguments = remembered->second;
        // Catches a failure in the hash, target or time read above, none of which is checked on
        // its own.
        return !reader.hasFailed();
    }
    const auto arguments = reader.ReadBlock();
    if (reader.hasFailed()) {
        return false;
    }
    call.arguments.assign(arguments.begin(), arguments.end());
    if (haveSlot) {
        // Has to mirror the writer's own Remember, or a later call without arguments would get the
        // wrong ones.
        context.Remember(slot, call.arguments);
    }
    return true;
}

} // namespace engine
