#pragma once
// ENetClient: the connecting side of the ENet transport, one server at a time. The protocol version
// travels with the connection request so a server of another version can refuse it with a reason.

#include "engine/net/ENetLibrary.hpp"
#include "engine/net/TransportEvent.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct _ENetHost;
struct _ENetPeer;

namespace engine {

struct ENetClientSettings {
    std::uint32_t timeoutMs = 10000;
    // A server that has not answered the connection request within this is given up on; ENet notices
    // at the resend after it (the resends of the request come 0.5, 1.5 and 3.5 s after it).
    std::uint32_t connectTimeoutMs = 3000;
    std::uint32_t protocolVersion = 1;
};

class ENetClient {
public:
    ENetClient() = default;
    ~ENetClient();
    ENetClient(const ENetClient&) = delete;
    ENetClient& operator=(const ENetClient&) = delete;

    // Starts connecting; Connected or Disconnected (refused, unreachable) follows from Service.
    // False with LastError when the address cannot be resolved.
    bool Connect(const std::string& host, std::uint16_t port, const ENetClientSettings& settings);
    // Tells the server this client leaves; no event follows.
    void Disconnect();
    bool isActive() const { return m_peer != nullptr; }
    const std::string& lastError() const { return m_lastError; }

    void Service(std::vector<TransportEvent>& events);
    bool Send(std::span<const std::uint8_t> bytes);
    void Flush();

private:
    ENetLibrary m_library;
    _ENetHost* m_host = nullptr;
    _ENetPeer* m_peer = nullptr;
    std::string m_lastError;
    std::uint32_t m_timeoutMs = 0;
};

} // namespace engine
