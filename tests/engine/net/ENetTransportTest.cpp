/*
 * Runs an ENet server and its clients in one process over loopback and checks the events each side
 * reports. Everything moves forward through Service calls on one thread, which PumpUntil repeats
 * until a condition holds. Events collect in serverEvents and in clientEvents, where entry i
 * belongs to clients[i]. A test therefore starts the server, adds clients, pumps, and then looks
 * up the events it expects.
 */
#include "engine/net/ENetClient.hpp"
#include "engine/net/ENetServer.hpp"
#include "engine/net/UdpSocket.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

using engine::DisconnectReason;
using engine::ENetClient;
using engine::ENetServer;
using engine::TransportEvent;

namespace {

// A server on loopback with a free port, and the events its clients and it have reported.
class TransportFixture : public ::testing::Test {
protected:
    void StartServer(int maxConnections, std::uint32_t timeoutMs = 5000) {
        engine::ENetServerSettings settings;
        settings.bindAddress = "127.0.0.1";
        // The system picks a free port, which AddClient later asks the server for; the server must
        // therefore be started first.
        settings.port = 0;
        settings.maxConnections = maxConnections;
        settings.timeoutMs = timeoutMs;
        ASSERT_TRUE(server.Start(settings)) << server.lastError();
        ASSERT_NE(server.port(), 0);
    }

    // Connect only begins the handshake, so the caller has to pump before the client is connected.
    // The returned reference survives later calls because the vector holds pointers and the client
    // itself does not move. EXPECT is used since ASSERT cannot leave a function that returns a
    // value.
    ENetClient& AddClient(std::uint32_t protocolVersion = 1) {
        clients.push_back(std::make_unique<ENetClient>());
        // Grows together with `clients`, as PumpUntil uses one index for both.
        clientEvents.emplace_back();
        engine::ENetClientSettings settings;
        settings.timeoutMs = 2000;
        settings.protocolVersion = protocolVersion;
        EXPECT_TRUE(clients.back()->Connect("127.0.0.1", server.port(), settings));
        return *clients.back();
    }

    // Services everything (except the clients in `frozen`) until `done` holds; bounded to 5 s.
    bool PumpUntil(const std::function<bool()>& done, const std::vector<std::size_t>& frozen = {}) {
        // A steady clock keeps the limit right even if the system time is changed.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            server.Service(serverEvents);
            for (std::size_t i = 0; i < clients.size(); ++i) {
                // A frozen client is never serviced, so to the server it looks like a peer that
                // has vanished without a goodbye.
                if (std::find(frozen.begin(), frozen.end(), i) == frozen.end()) {
                    clients[i]->Service(clientEvents[i]);
                }
            }
            // Checked after every round and before the sleep, so a condition that already holds
            // still costs one round of servicing.
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // Returns the first event of the type, or null. The pointer leads into the vector and may
    // dangle once more events are added, so look it up again after pumping.
    static const TransportEvent* Find(const std::vector<TransportEvent>& events, TransportEvent::Type type) {
        for (const TransportEvent& event : events) {
            if (event.type == type) {
                return &event;
            }
        }
        return nullptr;
    }

    ENetServer server;
    std::vector<TransportEvent> serverEvents;
    std::vector<std::unique_ptr<ENetClient>> clients;
    std::vector<std::vector<TransportEvent>> clientEvents;
};

} // namespace

TEST_F(TransportFixture, DeliversPacketsBothWaysAndReportsALeavingClient) {
    StartServer(2);
    ENetClient& client = AddClient();
    // The two sides learn of the connection at different moments, so both events are awaited
    // before anything is sent.
    ASSERT_TRUE(PumpUntil([&] {
        return Find(serverEvents, TransportEvent::Type::Connected) &&
               Find(clientEvents[0], TransportEvent::Type::Connected);
    }));
    // The id is copied out because later pumping may move the events.
    const std::uint32_t id = Find(serverEvents, TransportEvent::Type::Connected)->connectionId;
    EXPECT_EQ(server.connectionCount(), 1);
    EXPECT_EQ(server.peerAddress(id).rfind("127.0.0.1:", 0), 0u);

    const std::vector<std::uint8_t> toServer = {1, 2, 3};
    const std::vector<std::uint8_t> toClient = {4, 5};
    ASSERT_TRUE(client.Send(toServer));
    ASSERT_TRUE(server.Send(id, toClient));
    ASSERT_TRUE(PumpUntil([&] {
        return Find(serverEvents, TransportEvent::Type::Data) &&
               Find(clientEvents[0], TransportEvent::Type::Data);
    }));
    const TransportEvent* atServer = Find(serverEvents, TransportEvent::Type::Data);
    EXPECT_EQ(atServer->data, toServer);
    const TransportEvent* atClient = Find(clientEvents[0], TransportEvent::Type::Data);
    EXPECT_EQ(atClient->data, toClient);

    // The goodbye reaches the server only through further pumping. It must read as Closed, whereas
    // a peer that falls silent reads as Lost.
    client.Disconnect();
    ASSERT_TRUE(PumpUntil([&] { return Find(serverEvents, TransportEvent::Type::Disconnected) != nullptr; }));
    const TransportEvent* left = Find(serverEvents, TransportEvent::Type::Disconnected);
    EXPECT_EQ(left->connectionId, id);
    EXPECT_EQ(left->reason, DisconnectReason::Closed);
    EXPECT_EQ(server.connectionCount(), 0);
}

TEST_F(TransportFixture, RefusesAPeerBeyondTheMaximumAndTellsItWhy) {
    StartServer(1);
    AddClient();
    // The first client must hold the only place before the second one tries, or it would be open
    // which of them is refused.
    ASSERT_TRUE(PumpUntil([&] { return server.connectionCount() == 1; }));
    AddClient();
    ASSERT_TRUE(
        PumpUntil([&] { return Find(clientEvents[1], TransportEvent::Type::Disconnected) != nullptr; }));
    EXPECT_EQ(Find(clientEvents[1], TransportEvent::Type::Disconnected)->reason,
              DisconnectReason::ServerFull);
    EXPECT_FALSE(clients[1]->isActive());
    EXPECT_EQ(server.connectionCount(), 1);
    int connectedAtServer = 0;
    // Counting the events shows that the refused peer was never announced as connected, not even
    // briefly; connectionCount alone could not tell.
    for (const TransportEvent& event : serverEvents) {
        connectedAtServer += event.type == TransportEvent::Type::Connected ? 1 : 0;
    }
    EXPECT_EQ(connectedAtServer, 1);
}

TEST_F(TransportFixture, RefusesAnotherProtocolVersion) {
    StartServer(2);
    // AddClient normally uses version 1, which the server accepts in the other tests.
    AddClient(99);
    ASSERT_TRUE(
        PumpUntil([&] { return Find(clientEvents[0], TransportEvent::Type::Disconnected) != nullptr; }));
    EXPECT_EQ(Find(clientEvents[0], TransportEvent::Type::Disconnected)->reason,
              DisconnectReason::VersionMismatch);
    EXPECT_EQ(server.connectionCount(), 0);
}

TEST_F(TransportFixture, AStoppedServerTellsItsClients) {
    StartServer(2);
    AddClient();
    ASSERT_TRUE(PumpUntil([&] {
        return server.connectionCount() == 1 && Find(clientEvents[0], TransportEvent::Type::Connected);
    }));
    server.Stop();
    // The server is still serviced here after Stop. The client's own 2 s timeout also fits into
    // the 5 s limit, so the reason checked below is what tells a goodbye from a timeout.
    ASSERT_TRUE(
        PumpUntil([&] { return Find(clientEvents[0], TransportEvent::Type::Disconnected) != nullptr; }));
    EXPECT_EQ(Find(clientEvents[0], TransportEvent::Type::Disconnected)->reason, DisconnectReason::Closed);
}

TEST_F(TransportFixture, ASilentClientTimesOutAtTheServer) {
    // 300 ms keeps the wait short and well inside the limit of PumpUntil.
    StartServer(2, 300);
    AddClient();
    ASSERT_TRUE(PumpUntil([&] {
        return server.connectionCount() == 1 && Find(clientEvents[0], TransportEvent::Type::Connected);
    }));
    // Client 0 is frozen and never disconnects, so silence is the only thing the server can act
    // on.
    ASSERT_TRUE(
        PumpUntil([&] { return Find(serverEvents, TransportEvent::Type::Disconnected) != nullptr; }, {0}));
    EXPECT_EQ(Find(serverEvents, TransportEvent::Type::Disconnected)->reason, DisconnectReason::Lost);
}

TEST_F(TransportFixture, DatagramsTooLongToReadAreDroppedAndThePacketsBehindThemStillArriveInOneService) {
    StartServer(2);
    ENetClient& client = AddClient();
    ASSERT_TRUE(PumpUntil([&] {
        return server.connectionCount() == 1 && Find(clientEvents[0], TransportEvent::Type::Connected);
    }));
    engine::UdpSocket flood;
    ASSERT_TRUE(flood.Open("127.0.0.1", 0, false));
    const std::vector<std::uint8_t> oversized(5000, 0x5A);
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(flood.SendTo("127.0.0.1", server.port(), oversized));
    }
    const std::vector<std::uint8_t> packet = {7, 7, 7};
    ASSERT_TRUE(client.Send(packet));
    // The client is not serviced again in this test, so the packet has to be pushed out here.
    client.Flush();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Removes the events of the connection phase, so whatever is found next came from the one call
    // below.
    serverEvents.clear();
    // Called once on purpose in place of PumpUntil: repeated rounds would hide a server that stops
    // reading at each datagram it has to drop.
    server.Service(serverEvents);
    const TransportEvent* data = Find(serverEvents, TransportEvent::Type::Data);
    ASSERT_NE(data, nullptr) << "read past the fifty it could not read";
    EXPECT_EQ(data->data, packet);
}
