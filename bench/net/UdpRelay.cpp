/*
 * Moves datagrams between two loopback sockets by way of one queue. Each Pump waits for traffic,
 * lets Drain empty both sockets into the queue, counting every datagram and dropping some, and
 * ends with SendDue, which sends what has waited long enough. Traffic crosses over: what arrives
 * at the front leaves through the back, so the host's answers return to the back socket. Nothing
 * moves between calls to Pump, and there is no locking.
 */
#include "UdpRelay.hpp"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>

namespace {

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int OpenLoopbackSocket(std::uint16_t& port) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        return -1;
    }
    // The bind left the port at 0, so the system chose a free one; it has to be read back before
    // the client can be told where to send.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

} // namespace

bool UdpRelay::Open(std::uint16_t hostPort, Impairment impairment) {
    std::uint16_t backPort = 0;
    m_front = OpenLoopbackSocket(m_port);
    m_back = OpenLoopbackSocket(backPort);
    m_host.sin_family = AF_INET;
    m_host.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    m_host.sin_port = htons(hostPort);
    m_impairment = impairment;
    m_random.seed(impairment.seed);
    return m_front >= 0 && m_back >= 0;
}

UdpRelay::~UdpRelay() {
    for (const int fd : {m_front, m_back}) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

void UdpRelay::Pump(double waitSeconds) {
    // The delay is the same for every datagram, so the front of the queue is due first and it
    // alone can shorten the wait.
    if (!m_held.empty()) {
        waitSeconds = std::min(waitSeconds, std::max(0.0, m_held.front().due - Now()));
    }
    std::array<pollfd, 2> fds{{{m_front, POLLIN, 0}, {m_back, POLLIN, 0}}};
    ::poll(fds.data(), fds.size(), static_cast<int>(waitSeconds * 1000.0));
    Drain(m_front, true);
    Drain(m_back, false);
    SendDue();
}

void UdpRelay::Drain(int socket, bool toHost) {
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    for (;;) {
        std::array<std::uint8_t, 65536> buffer{};
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t received =
            ::recvfrom(socket, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
        // The sockets do not block, so an empty one ends the loop here; a datagram without payload
        // yields 0 and is still relayed.
        if (received < 0) {
            return;
        }
        // Answers go to whoever sent last.
        if (toHost) {
            m_client = from;
            m_haveClient = true;
        }
        Count& count = toHost ? m_toHost : m_toClient;
        ++count.datagrams;
        // Counted before the loss is drawn, so dropped datagrams are included: 100 bytes of
        // payload add 128.
        count.ipBytes += static_cast<std::uint64_t>(received) + IP_UDP_HEADER;
        if (chance(m_random) < m_impairment.lossShare) {
            continue;
        }
        m_held.push_back({Now() + m_impairment.delaySeconds, toHost,
                          std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + received)});
    }
}

void UdpRelay::SendDue() {
    const double now = Now();
    while (!m_held.empty() && m_held.front().due <= now) {
        const Held& held = m_held.front();
        if (held.toHost) {
            ::sendto(m_back, held.bytes.data(), held.bytes.size(), 0,
                     reinterpret_cast<const sockaddr*>(&m_host), sizeof m_host);
        } else if (m_haveClient) {
            ::sendto(m_front, held.bytes.data(), held.bytes.size(), 0,
                     reinterpret_cast<const sockaddr*>(&m_client), sizeof m_client);
        }
        m_held.pop_front();
    }
}
