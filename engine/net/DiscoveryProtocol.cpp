/*
 * Turns discovery requests and responses into bytes and back. Both start with the same header, the
 * handshake and the protocol version, and a decoder gives nothing unless that header matches its
 * own settings. Each encoder and its decoder must handle the fields in the same order, since the
 * bytes carry no field names.
 */
#include "engine/net/DiscoveryProtocol.hpp"

#include "engine/net/NetReader.hpp"
#include "engine/net/NetWriter.hpp"

namespace engine::discovery_protocol {
namespace {

// Writes the handshake lowest byte first, whatever the machine's byte order: 0x1122334455667788
// goes out as 0x88 first and 0x11 last.
void WriteHeader(NetWriter& writer, const DiscoverySettings& settings) {
    for (int shift = 0; shift < 64; shift += 8) {
        writer.WriteByte(static_cast<std::uint8_t>(settings.handshake >> shift));
    }
    writer.WriteVarUInt(settings.protocolVersion);
}

bool ReadHeader(NetReader& reader, const DiscoverySettings& settings) {
    std::uint64_t handshake = 0;
    for (int shift = 0; shift < 64; shift += 8) {
        handshake |= static_cast<std::uint64_t>(reader.ReadByte()) << shift;
    }
    const std::uint32_t version = reader.ReadVarUInt32();
    // Failure is looked at once, after all the reads, so a datagram too short for the header is
    // refused here along with a foreign one.
    return !reader.hasFailed() && handshake == settings.handshake && version == settings.protocolVersion;
}

} // namespace

std::vector<std::uint8_t> EncodeRequest(const DiscoverySettings& settings, const DiscoveryRequest& request) {
    NetWriter writer;
    WriteHeader(writer, settings);
    writer.WriteBlock(request.payload);
    // Checked before the resize, which would otherwise cut a long payload short. Header and
    // payload block share the 256 bytes, and the handshake alone takes 8 of them.
    if (writer.size() > REQUEST_SIZE) {
        return {};
    }
    std::vector<std::uint8_t> bytes(writer.bytes().begin(), writer.bytes().end());
    bytes.resize(REQUEST_SIZE, 0);
    return bytes;
}

std::optional<DiscoveryRequest> DecodeRequest(const DiscoverySettings& settings,
                                              std::span<const std::uint8_t> bytes) {
    NetReader reader(bytes);
    if (!ReadHeader(reader, settings)) {
        return std::nullopt;
    }
    // Bytes after the payload are not examined, because a request normally ends in padding.
    const auto payload = reader.ReadBlock();
    if (reader.hasFailed()) {
        return std::nullopt;
    }
    return DiscoveryRequest{{payload.begin(), payload.end()}};
}

std::vector<std::uint8_t> EncodeResponse(const DiscoverySettings& settings,
                                         const DiscoveryResponse& response) {
    NetWriter writer;
    WriteHeader(writer, settings);
    writer.WriteVarLong(response.serverId);
    writer.WriteString(response.uri);
    return {writer.bytes().begin(), writer.bytes().end()};
}

std::optional<DiscoveryResponse> DecodeResponse(const DiscoverySettings& settings,
                                                std::span<const std::uint8_t> bytes) {
    NetReader reader(bytes);
    if (!ReadHeader(reader, settings)) {
        return std::nullopt;
    }
    DiscoveryResponse response;
    response.serverId = reader.ReadVarLong();
    response.uri = reader.ReadString();
    // A response has no padding, so leftover bytes mean it is malformed.
    if (reader.hasFailed() || !reader.isAtEnd()) {
        return std::nullopt;
    }
    return response;
}

} // namespace engine::discovery_protocol
