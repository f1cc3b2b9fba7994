/*
 * Wraps one ENet datagram socket that is opened, polled and closed by its owner. Open publishes
 * the socket only after the bind has succeeded, and m_open guards every later use of it.
 * ReceiveAll drains waiting datagrams into a callback, and the sender's host and port it passes on
 * can go straight back into SendTo as a reply address.
 */
#include "engine/net/UdpSocket.hpp"

#include <enet/enet.h>

#include <array>

namespace engine {
namespace {
// Larger than any discovery datagram; a longer one is dropped.
constexpr std::size_t RECEIVE_BUFFER = 2048;
} // namespace

std::string UdpDatagram::sourceIp() const {
    ENetAddress address{};
    address.host = host;
    char text[64] = {};
    enet_address_get_host_ip(&address, text, sizeof text);
    return text;
}

UdpSocket::~UdpSocket() {
    Close();
}

bool UdpSocket::Open(const std::string& bindHost, std::uint16_t port, bool allowBroadcast) {
    // Reopening drops the earlier socket first, so a failed Open leaves the object closed.
    Close();
    if (!m_library.isReady()) {
        return false;
    }
    ENetAddress address{};
    if (enet_address_set_host(&address, bindHost.c_str()) != 0) {
        return false;
    }
    address.port = port;
    const ENetSocket socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    if (socket == ENET_SOCKET_NULL) {
        return false;
    }
    // Without this, ReceiveAll would block the caller once the queue is empty.
    enet_socket_set_option(socket, ENET_SOCKOPT_NONBLOCK, 1);
    // Address reuse and broadcast are set before the bind, since reuse affects whether the bind
    // succeeds.
    enet_socket_set_option(socket, ENET_SOCKOPT_REUSEADDR, 1);
    if (allowBroadcast) {
        enet_socket_set_option(socket, ENET_SOCKOPT_BROADCAST, 1);
    }
    if (enet_socket_bind(socket, &address) != 0) {
        // The member does not hold this socket yet, so Close could not free it.
        enet_socket_destroy(socket);
        return false;
    }
    m_socket = socket;
    m_open = true;
    return true;
}

void UdpSocket::Close() {
    if (m_open) {
        enet_socket_destroy(m_socket);
        m_open = false;
        m_socket = -1;
    }
}

// Tells which port the system picked when Open was given port 0; 0 when closed or on failure.
std::uint16_t UdpSocket::localPort() const {
    ENetAddress address{};
    if (!m_open || enet_socket_get_address(m_socket, &address) != 0) {
        return 0;
    }
    return address.port;
}

void UdpSocket::ReceiveAll(const std::function<void(const UdpDatagram&)>& handle, int limit) {
    std::array<std::uint8_t, RECEIVE_BUFFER> buffer{};
    // m_open is tested again each round because `handle` may close the socket. Dropped datagrams
    // count towards `limit` too, which bounds the work of one call.
    for (int i = 0; m_open && i < limit; ++i) {
        ENetBuffer view{};
        view.data = buffer.data();
        view.dataLength = buffer.size();
        ENetAddress from{};
        // 0: nothing waiting; below 0: a datagram longer than the buffer (or an error), read and gone.
        const int received = enet_socket_receive(m_socket, &from, &view, 1);
        if (received == 0) {
            return;
        }
        if (received < 0) {
            continue;
        }
        UdpDatagram datagram;
        // The bytes are copied out, as the next round overwrites the buffer.
        datagram.bytes.assign(buffer.begin(), buffer.begin() + received);
        datagram.host = from.host;
        datagram.port = from.port;
        handle(datagram);
    }
}

bool UdpSocket::SendTo(std::uint32_t host, std::uint16_t port, std::span<const std::uint8_t> bytes) {
    if (!m_open) {
        return false;
    }
    ENetAddress address{};
    address.host = host;
    address.port = port;
    ENetBuffer view{};
    // ENetBuffer has only a non-const pointer; sending just reads through it.
    view.data = const_cast<std::uint8_t*>(bytes.data());
    view.dataLength = bytes.size();
    // True means the system took the whole datagram, not that it arrived.
    return enet_socket_send(m_socket, &address, &view, 1) == static_cast<int>(bytes.size());
}

bool UdpSocket::SendTo(const std::string& host, std::uint16_t port, std::span<const std::uint8_t> bytes) {
    ENetAddress address{};
    // Only a numeric address is accepted here; host names are not looked up.
    if (enet_address_set_host_ip(&address, host.c_str()) != 0) {
        return false;
    }
    return SendTo(address.host, port, bytes);
}

} // namespace engine
