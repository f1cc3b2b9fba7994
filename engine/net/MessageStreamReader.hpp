#pragma once
// MessageStreamReader: reads the items MessageStreamWriter wrote, from bytes a peer sent, keeping the
// same context as the writer (previous target, time and arguments, the slot table). Anything that does
// not decode, refers to a slot that was never defined, repeats arguments that were never sent or
// defines more slots than allowed makes the rest unreadable: reading stops there and reports it.

#include "engine/net/MessageStreamWriter.hpp"
#include "engine/net/NetCall.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <vector>

namespace engine {

class NetReader;

class MessageStreamReader {
public:
    // Each returns false to stop reading (the link closed); the items read so far stay delivered.
    struct Sink {
        std::function<bool(std::span<const std::uint8_t> message)> message;
        // The call's time is in seconds on the sender's clock.
        std::function<bool(NetCall&& call)> call;
    };

    // A reliable stream's reader, which takes slot definitions.
    MessageStreamReader() = default;
    // An unreliable part's reader: times count from `startMs`; slots are those `reliable` has read.
    MessageStreamReader(std::int64_t startMs, const MessageStreamReader& reliable);

    // Reads every item of `bytes`; false at the first malformed one.
    bool Read(std::span<const std::uint8_t> bytes, const Sink& sink);

private:
    bool ReadCall(NetReader& reader, std::uint8_t header, NetCall& call);
    bool SlotHash(std::uint32_t slot, std::uint32_t& hash) const;

    const MessageStreamReader* m_reliable = nullptr;
    std::vector<std::uint32_t> m_slotHashes;
    message_stream::CallContext m_context;
};

} // namespace engine
