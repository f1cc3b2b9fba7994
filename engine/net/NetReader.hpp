#pragma once
// NetReader: reads what NetWriter wrote, from bytes that came off the network and so are never trusted.
// The first malformed value (a read past the end, a length that does not fit in what is left, an
// integer too wide for its type, text that is not UTF-8) puts the reader in the failed state: every
// later read returns a default value, and the caller drops the whole message after checking hasFailed().

#include "engine/net/NetWriter.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NetReader {
public:
    explicit NetReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    std::uint8_t ReadByte();
    bool ReadBool();
    std::uint16_t ReadUInt16();
    std::uint64_t ReadVarUInt();
    std::int32_t ReadVarInt();
    std::int64_t ReadVarLong();
    // A variable-length unsigned integer that must fit 32 bits (ids, counts, masks).
    std::uint32_t ReadVarUInt32();
    float ReadFloat();
    double ReadDouble();
    // A null string reads as the empty string here; ReadNullableString keeps the difference.
    std::string ReadString();
    std::optional<std::string> ReadNullableString();
    std::vector<std::string> ReadStringList();
    std::optional<std::vector<std::string>> ReadNullableStringList();
    NetGuid ReadGuid();
    Vector2 ReadVector2();
    Vector3 ReadVector3();
    // The bytes of a block written by NetWriter::WriteBlock; they stay owned by the reader's source.
    std::span<const std::uint8_t> ReadBlock();
    std::span<const std::uint8_t> ReadBytes(std::size_t count);

    // Marks the message malformed; the first reason is the one kept for the error line.
    void Fail(std::string_view reason);
    bool hasFailed() const { return m_failed; }
    std::string_view failureReason() const { return m_failureReason; }
    std::size_t remaining() const { return m_bytes.size() - m_position; }
    bool isAtEnd() const { return m_position == m_bytes.size(); }

private:
    std::uint64_t ReadFixed(int byteCount);
    // Reads a count written as count + 1 (0 = null); returns false for null or failure.
    bool ReadPresentCount(std::uint64_t& count);

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
    bool m_failed = false;
    std::string_view m_failureReason;
};

} // namespace engine
