// The game executable hosting on loopback while someone attacks it: a flood of datagrams too long to
// read, bursts of connection requests that never finish, a peer that sends garbage and a peer whose
// commands all aim at objects that do not exist. Under each a real client joins and plays, and the
// host goes on.

#include "tests/support/ChildProcess.hpp"
#include "tests/support/FreePort.hpp"
#include "tests/support/HeadlessEngine.hpp"
#include "tests/support/PlayRun.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/net/ENetClient.hpp"
#include "engine/net/ENetLibrary.hpp"
#include "engine/net/NetworkBehaviour.hpp"
#include "engine/net/NetworkManager.hpp"
#include "engine/net/NetworkSystem.hpp"
#include "engine/net/RemoteCallRegistry.hpp"

#include <enet/enet.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// Runs `attack` on a thread of its own, over and over, until the object goes.
class Attacker {
public:
    explicit Attacker(std::function<void()> attack)
        : m_thread([this, attack = std::move(attack)] {
              while (!m_stop) {
                  attack();
              }
          }) {}
    ~Attacker() {
        m_stop = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

class HostUnderAttack : public PlayRun {
protected:
    HostUnderAttack() : PlayRun("PlayerPlayground") {}

    // The run `name`, paced, its player turning every 0.8 s.
    std::unique_ptr<ChildProcess> StartPlayer(const std::string& name, int frames,
                                              std::vector<std::string> more) {
        std::ofstream script(Path(name + "-input.json"));
        script << "{\"events\": [";
        for (int frame = 10; frame < frames; frame += 40) {
            script << (frame > 10 ? "," : "") << "{\"frame\": " << frame
                   << ", \"axis\": \"Horizontal\", \"value\": " << (frame / 40 % 2 == 0 ? "1.0" : "-1.0")
                   << "}";
        }
        script << "]}";
        script.close();
        more.insert(more.end(), {"--paced", "--input", Path(name + "-input.json").string()});
        return StartZet(name, frames, more);
    }
    // The host, listening. Another test may take the free port between its choosing and the host's
    // binding it: a host that cannot listen is started again on another port.
    std::unique_ptr<ChildProcess> StartHost(int frames) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            m_port = std::to_string(FreePort());
            auto host = StartPlayer("host", frames, {"--host", m_port});
            const auto end = Clock::now() + std::chrono::seconds(20);
            while (Clock::now() < end &&
                   Output("host").find("Cannot start the game host") == std::string::npos) {
                if (NetEvents("host", "server_started", "server") > 0) {
                    return host;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            host->Wait();
        }
        ADD_FAILURE() << "the host never listened: " << Output("host");
        return nullptr;
    }
    std::unique_ptr<ChildProcess> StartClient(int frames) {
        return StartPlayer("client", frames, {"--connect", "enet://127.0.0.1:" + m_port});
    }

    int NetEvents(const std::string& name, const std::string& event, const std::string& side) const {
        int count = 0;
        for (const json& e : Events(name, "net")) {
            count += e["event"] == event && e["side"] == side ? 1 : 0;
        }
        return count;
    }

    // The client ran to its end: it joined once, was never dropped, and the host saw its player turn
    // both ways, so its packets kept coming through.
    void ExpectTheClientPlayed(ChildProcess& client, ChildProcess& host) {
        ASSERT_EQ(client.Wait(), 0) << Output("client");
        ASSERT_EQ(host.Wait(), 0) << Output("host");
        EXPECT_EQ(NetEvents("client", "connected", "client"), 1) << Output("client");
        EXPECT_EQ(NetEvents("client", "disconnected", "client"), 0) << Output("client");
        std::set<int> turns;
        for (const json& e : Events("host", "player")) {
            if (e["event"] == "direction" && e["localPlayer"] == false) {
                turns.insert(e["direction"].get<int>());
            }
        }
        EXPECT_EQ(turns, (std::set<int>{-1, 1})) << "the host saw the client's player turn";
    }

    std::string m_port;
};

sockaddr_in Loopback(const std::string& port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(port)));
    return address;
}

} // namespace

TEST_F(HostUnderAttack, AFloodOfDatagramsTooLongToReadNeitherKeepsAClientOutNorDropsIt) {
    auto host = StartHost(280);
    ASSERT_NE(host, nullptr);
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in target = Loopback(m_port);
    const std::vector<std::uint8_t> oversized(5000, 0x5A);
    // About 2 000 a second, twenty times what once dropped a client.
    Attacker flood([&] {
        for (int i = 0; i < 20; ++i) {
            ::sendto(fd, oversized.data(), oversized.size(), 0, reinterpret_cast<const sockaddr*>(&target),
                     sizeof target);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    auto client = StartClient(180);
    ExpectTheClientPlayed(*client, *host);
    ::close(fd);
}

TEST_F(HostUnderAttack, BurstsOfConnectionRequestsThatNeverFinishDoNotKeepAPlayerOut) {
    auto host = StartHost(280);
    ASSERT_NE(host, nullptr);
    const engine::ENetLibrary library;
    // Eight source addresses, each asking to connect twice every fifth of a second and never
    // answering: more requests than the host has slots, from one address and from many.
    std::vector<ENetHost*> requesters;
    for (int i = 2; i <= 9; ++i) {
        ENetAddress local{};
        enet_address_set_host_ip(&local, ("127.0.0." + std::to_string(i)).c_str());
        requesters.push_back(enet_host_create(&local, 64, 1, 0, 0));
        ASSERT_NE(requesters.back(), nullptr);
    }
    ENetAddress server{};
    enet_address_set_host_ip(&server, "127.0.0.1");
    server.port = static_cast<enet_uint16>(std::stoi(m_port));
    {
        Attacker bursts([&] {
            for (ENetHost* requester : requesters) {
                for (int i = 0; i < 2; ++i) {
                    enet_host_connect(requester, &server, 1, 2);
                }
                enet_host_flush(requester);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        auto client = StartClient(180);
        ExpectTheClientPlayed(*client, *host);
    }
    for (ENetHost* requester : requesters) {
        enet_host_destroy(requester);
    }
}

TEST_F(HostUnderAttack, APeerSendingGarbageIsDroppedWithinASecondWithItsReasonAndAPlayerJoinsAfterIt) {
    auto host = StartHost(300);
    ASSERT_NE(host, nullptr);
    engine::ENetClient garbage;
    engine::ENetClientSettings settings;
    settings.protocolVersion = 2;
    ASSERT_TRUE(garbage.Connect("127.0.0.1", static_cast<std::uint16_t>(std::stoi(m_port)), settings));
    std::vector<engine::TransportEvent> events;
    const auto seen = [&](engine::TransportEvent::Type type) {
        return std::any_of(events.begin(), events.end(), [type](const auto& e) { return e.type == type; });
    };
    const auto serviceUntil = [&](engine::TransportEvent::Type type, double seconds,
                                  const std::function<void()>& each) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (!seen(type) && Clock::now() < end) {
            each();
            garbage.Service(events);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return seen(type);
    };
    ASSERT_TRUE(serviceUntil(engine::TransportEvent::Type::Connected, 5.0, [] {})) << Output("host");

    std::mt19937 random(11);
    const auto start = Clock::now();
    ASSERT_TRUE(serviceUntil(engine::TransportEvent::Type::Disconnected, 3.0, [&] {
        for (int i = 0; i < 4; ++i) {
            std::vector<std::uint8_t> bytes(1 + random() % 200);
            for (std::uint8_t& byte : bytes) {
                byte = static_cast<std::uint8_t>(random());
            }
            garbage.Send(bytes);
        }
        garbage.Flush();
    }));
    const double dropped = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_LT(dropped, 1.0);
    const auto left = std::find_if(events.begin(), events.end(), [](const auto& e) {
        return e.type == engine::TransportEvent::Type::Disconnected;
    });
    EXPECT_EQ(left->reason, engine::DisconnectReason::Malformed);

    auto client = StartClient(150);
    ExpectTheClientPlayed(*client, *host);
    bool reported = false;
    for (const json& e : Events("host", "net")) {
        reported |=
            e["event"] == "disconnected" && e["side"] == "server" && e["text"] == "malformed messages";
    }
    EXPECT_TRUE(reported) << "the host says why it dropped the peer";
}

TEST_F(HostUnderAttack, ErrorLinesAboutOnePeerAreAFewASecondAndTheRestCounted) {
    auto host = StartHost(200);
    ASSERT_NE(host, nullptr);
    // A client in this process whose every command aims at an object that does not exist: refused
    // each time, but not malformed, so the peer stays.
    HeadlessEngine engine;
    // It has none of the game's content, so what the host sends about its player means nothing here.
    engine::Log::SetConsoleEnabled(false);
    engine::GameObject& object = engine::GameObject::Create("Manager");
    auto& manager = object.AddComponent<engine::NetworkManager>();
    ASSERT_TRUE(manager.StartClient("enet://127.0.0.1:" + m_port));
    engine::NetworkClient& client = engine::NetworkSystem::Get().client();
    const std::uint32_t command = engine::RemoteCallRegistry::HashOf("Kelp::Player", "CmdChangeState");
    int sent = 0;
    auto next = Clock::now();
    for (int frame = 0; frame < 150; ++frame) {
        engine.RunFrame();
        if (client.isConnected() && frame < 140) {
            for (int i = 0; i < 10; ++i) {
                sent += client.SendCall({99999, 0, command, engine::NetworkBehaviour::callTime(), {0, 0}},
                                        engine::NetChannel::Reliable)
                            ? 1
                            : 0;
            }
        }
        next += std::chrono::milliseconds(20);
        std::this_thread::sleep_until(next);
    }
    ASSERT_GT(sent, 1000);
    manager.StopClient();
    ASSERT_EQ(host->Wait(), 0) << Output("host");

    int written = 0;
    int summaries = 0;
    for (const json& e : Events("host", "log")) {
        const std::string message = e.value("message", "");
        written += message.find("unknown object id 99999") != std::string::npos ? 1 : 0;
        summaries += message.find("more error lines about connection") != std::string::npos ? 1 : 0;
    }
    EXPECT_GE(summaries, 2);
    EXPECT_LE(written, 5 * (summaries + 1)) << "five lines a second at most";
    EXPECT_EQ(NetEvents("host", "disconnected", "server"), 1) << "only when the client left";
}
