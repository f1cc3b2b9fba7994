#pragma once
// UdpRelay: a loopback relay between one client and a game host, for benchmarks. The client sends to
// the relay's port; the relay passes every datagram on to the host and the host's answers back. It
// counts what crosses it in each direction as it would appear on the wire at the IP level (payload
// plus 28 bytes of IPv4 and UDP header per datagram), and can hold each datagram back for a delay
// and drop a share of them, to play a slow, lossy network without kernel help.

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include <netinet/in.h>

class UdpRelay {
public:
    // What crossed in one direction.
    struct Count {
        std::uint64_t datagrams = 0;
        std::uint64_t ipBytes = 0;
    };
    struct Impairment {
        double delaySeconds = 0.0;
        double lossShare = 0.0;
        std::uint32_t seed = 1;
    };

    // Listens on a free loopback port and relays to 127.0.0.1:hostPort; false when no socket opens.
    bool Open(std::uint16_t hostPort, Impairment impairment);
    ~UdpRelay();
    std::uint16_t port() const { return m_port; }

    // Relays what has arrived and what is due, waiting up to `waitSeconds` for traffic.
    void Pump(double waitSeconds);

    Count toHost() const { return m_toHost; }
    Count toClient() const { return m_toClient; }

private:
    struct Held {
        double due;
        bool toHost;
        std::vector<std::uint8_t> bytes;
    };

    void Drain(int socket, bool toHost);
    void SendDue();

    static constexpr std::uint64_t IP_UDP_HEADER = 28;

    int m_front = -1; // the client's side
    int m_back = -1;  // the host's side
    std::uint16_t m_port = 0;
    sockaddr_in m_host{};
    sockaddr_in m_client{};
    bool m_haveClient = false;
    Impairment m_impairment;
    std::mt19937 m_random;
    std::deque<Held> m_held;
    Count m_toHost;
    Count m_toClient;
};
