#pragma once
// UdpSocket: a non-blocking datagram socket for discovery, on ENet's portable socket calls.

#include "engine/net/ENetLibrary.hpp"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct UdpDatagram {
    std::vector<std::uint8_t> bytes;
    std::uint32_t host = 0; // IPv4 address in network byte order
    std::uint16_t port = 0;

    std::string sourceIp() const;
};

class UdpSocket {
public:
    UdpSocket() = default;
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Binds to bindHost:port (port 0 picks a free one); false when that fails.
    bool Open(const std::string& bindHost, std::uint16_t port, bool allowBroadcast);
    void Close();
    bool isOpen() const { return m_open; }
    std::uint16_t localPort() const;

    // Reads every datagram waiting (at most `limit`) and hands each to `handle`. One longer than any
    // packet of ours is read and dropped, and the reading goes on: a flood of them never leaves the
    // datagrams behind them waiting.
    void ReceiveAll(const std::function<void(const UdpDatagram&)>& handle, int limit = 1024);
    bool SendTo(const std::string& host, std::uint16_t port, std::span<const std::uint8_t> bytes);
    bool SendTo(std::uint32_t host, std::uint16_t port, std::span<const std::uint8_t> bytes);

private:
    ENetLibrary m_library;
    // ENetSocket is an int on the platforms we build for; kept as one to keep ENet out of this header.
    int m_socket = -1;
    bool m_open = false;
};

} // namespace engine
