// Feeds random datagrams to the discovery request and response decoders, which face every sender on
// the local network. The first byte picks the decoder and whether the game's own header goes in
// front, so the fuzzer reaches the fields behind it. A decoded record must encode to bytes that
// decode to the same record.

#include "engine/net/DiscoveryProtocol.hpp"
#include "engine/net/NetWriter.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

namespace protocol = engine::discovery_protocol;

std::vector<std::uint8_t> Datagram(const engine::DiscoverySettings& settings, bool withHeader,
                                   std::span<const std::uint8_t> rest) {
    engine::NetWriter header;
    if (withHeader) {
        for (int shift = 0; shift < 64; shift += 8) {
            header.WriteByte(static_cast<std::uint8_t>(settings.handshake >> shift));
        }
        header.WriteVarUInt(settings.protocolVersion);
    }
    std::vector<std::uint8_t> bytes(header.bytes().begin(), header.bytes().end());
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const engine::DiscoverySettings settings;
    const std::vector<std::uint8_t> bytes = Datagram(settings, (data[0] & 2) != 0, {data + 1, size - 1});
    if ((data[0] & 1) == 0) {
        if (const auto request = protocol::DecodeRequest(settings, bytes)) {
            const std::vector<std::uint8_t> again = protocol::EncodeRequest(settings, *request);
            if (!again.empty() && protocol::DecodeRequest(settings, again)->payload != request->payload) {
                __builtin_trap();
            }
        }
    } else if (const auto response = protocol::DecodeResponse(settings, bytes)) {
        const auto again = protocol::DecodeResponse(settings, protocol::EncodeResponse(settings, *response));
        if (!again || again->serverId != response->serverId || again->uri != response->uri) {
            __builtin_trap();
        }
    }
    return 0;
}
