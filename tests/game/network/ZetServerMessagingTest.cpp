/*
 * Checks server messages that wait for a client's confirmation. Each send returns a task and adds
 * a pending entry; the message reaches the host's own client over loopback, and the confirmation
 * comes back while later frames run. An answer in time ends the task true and removes the entry,
 * whereas a time-out ends it false but keeps the entry. Tests therefore send first, run a counted
 * number of frames, and then read the task and the pending count.
 */
#include "game/network/ZetServerMessaging.hpp"

#include "engine/core/Resources.hpp"
#include "engine/core/Time.hpp"
#include "engine/net/NetworkClient.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkManager.hpp"
#include "engine/net/NetworkServer.hpp"
#include "game/network/ConfirmMessage.hpp"
#include "game/network/GameEndConfirmMessage.hpp"
#include "game/network/ZetClientMessaging.hpp"
#include "game/network/ZetNetworkContext.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Network::ZetClientMessaging;
using Network::ZetServerMessaging;

const TimeSpan ONE_SECOND = TimeSpan::FromSeconds(1.0);

// A host on loopback whose own client is its one connection, with both halves of the messaging on
// the spawned network context. Frames are 0.1 s of game time.
class Messaging : public ::testing::Test {
protected:
    // The order matters: the host is started and given frames to connect its client, the template
    // is registered before it is instantiated, and the object is spawned before the messaging
    // halves are used.
    Messaging() {
        auto& manager = engine::GameObject::Create("NetworkManager").AddComponent<engine::NetworkManager>();
        manager.m_bindAddress = "127.0.0.1";
        manager.m_port = 0;
        EXPECT_TRUE(manager.StartHost());
        Frames(3);
        Network::ZetNetworkContext::RegisterTemplate();
        engine::GameObject& object =
            *engine::Resources::Instantiate(std::string(Network::ZetNetworkContext::TEMPLATE_NAME));
        EXPECT_TRUE(engine::NetworkServer::Get().Spawn(object));
        Frames(2);
        server = object.GetComponent<Network::ZetNetworkContext>()->ServerMessaging();
        client = object.GetComponent<Network::ZetNetworkContext>()->ClientMessaging();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_engine.RunFrame(0.1f);
        }
    }
    // Takes the first connection without checking for one, so the host must be running with its
    // client connected.
    static engine::ConnectionToClient& HostsClient() {
        return *engine::NetworkServer::Get().connections().begin()->second;
    }
    // The client hears the message without answering and keeps its identifier.
    void HearSilently() {
        // Registered on the network client directly instead of through RegisterConfirmableHandler,
        // which is what sends the answer; the server is thus left waiting.
        engine::NetworkClient::Get().RegisterHandler<GameEndConfirmMessage>(
            [this](engine::NetworkConnection&, const GameEndConfirmMessage& message) {
                heard.push_back(message.Id);
            });
    }

    HeadlessEngine m_engine;
    // Both pointers refer to parts of the spawned context, which goes away when the host stops;
    // they must not be used after that.
    ZetServerMessaging* server = nullptr;
    ZetClientMessaging* client = nullptr;
    // In order of arrival, so heard[0] belongs to the first send and heard[1] to the second.
    std::vector<engine::NetGuid> heard;
};

TEST_F(Messaging, AnAnswerInTimeEndsTrueAndTheHostsOwnClientIsEveryConnection) {
    std::vector<engine::NetGuid> handled;
    client->RegisterConfirmableHandler<GameEndConfirmMessage>(
        [&handled](const GameEndConfirmMessage& message) { handled.push_back(message.Id); });
    ASSERT_EQ(engine::NetworkServer::Get().connectionCount(), 1);

    const engine::Task<bool> all =
        server->SendMessageToAllAndWaitForAcknowledgment(GameEndConfirmMessage{}, ONE_SECOND);
    const engine::Task<bool> one = server->SendMessageToClientAndWaitForAcknowledgment(
        HostsClient(), GameEndConfirmMessage{}, ONE_SECOND);
    // One entry for each send: sending to all reaches a single connection here and adds no more
    // than the direct send does.
    EXPECT_EQ(server->pendingCount(), 2u);
    Frames(3);
    ASSERT_TRUE(all.isDone() && one.isDone());
    EXPECT_TRUE(all.result());
    EXPECT_TRUE(one.result());
    ASSERT_EQ(handled.size(), 2u);
    // Both messages were passed in default-constructed, so the differing identifiers must have
    // been assigned while sending.
    EXPECT_NE(handled[0], handled[1]) << "every send has its own identifier";
    EXPECT_EQ(server->pendingCount(), 0u);
}

TEST_F(Messaging, SilenceRunsOutInGameTimeAndALateAnswerStillClearsTheEntry) {
    HearSilently();
    const engine::Task<bool> first = server->SendMessageToClientAndWaitForAcknowledgment(
        HostsClient(), GameEndConfirmMessage{}, ONE_SECOND);
    const engine::Task<bool> second =
        server->SendMessageToAllAndWaitForAcknowledgment(GameEndConfirmMessage{}, TimeSpan::FromSeconds(2.0));

    engine::Time::setTimeScale(0.0f); // paused: no game time passes, so nothing runs out
    // 30 frames of 0.1 s would be 3 s, longer than either time-out, if the pause did not hold game
    // time still.
    Frames(30);
    EXPECT_FALSE(first.isDone());
    engine::Time::setTimeScale(1.0f);
    // 1.1 s of game time: past the first time-out of 1 s, short of the second of 2 s.
    Frames(11);
    ASSERT_TRUE(first.isDone());
    EXPECT_FALSE(first.result());
    EXPECT_FALSE(second.isDone()) << "each send has its own time-out";
    // Brings the total to 2.1 s, just past the second time-out.
    Frames(10);
    ASSERT_TRUE(second.isDone());
    EXPECT_FALSE(second.result());
    EXPECT_EQ(server->pendingCount(), 2u) << "timed-out entries wait for a late answer";

    ASSERT_EQ(heard.size(), 2u);
    // Answers by hand for the second send, whose task has already ended false; only its entry
    // goes, taking the count from 2 to 1.
    engine::NetworkClient::Get().Send(ConfirmMessage{heard[1]});
    Frames(2);
    EXPECT_EQ(server->pendingCount(), 1u);
    EXPECT_FALSE(second.result()) << "a late answer does not change the result";
}

TEST_F(Messaging, AnAnswerWithAnIdentifierNeverIssuedChangesNothing) {
    HearSilently();
    const engine::Task<bool> pending = server->SendMessageToClientAndWaitForAcknowledgment(
        HostsClient(), GameEndConfirmMessage{}, ONE_SECOND);
    engine::NetGuid forged{};
    forged.fill(0xAB);
    engine::NetworkClient::Get().Send(ConfirmMessage{forged});
    // Calls the handler directly, with a default-constructed message, while the one above travels
    // through the network client.
    server->OnClientAcknowledged(HostsClient(), ConfirmMessage{});
    // 0.2 s is well within the time-out of 1 s, so a finished task here could only come from a
    // wrongly accepted answer.
    Frames(2);
    EXPECT_FALSE(pending.isDone());
    EXPECT_EQ(server->pendingCount(), 1u);
}

TEST_F(Messaging, WithoutAServerNothingIsSentAndTheWaitEndsFalse) {
    engine::NetworkManager::singleton()->StopHost(); // which takes the spawned object with it
    Frames(1);
    // A new component on an object that was never spawned, as the fixture's own messaging went
    // with the host.
    auto& offline = engine::GameObject::Create("Offline").AddComponent<ZetServerMessaging>();
    const engine::Task<bool> all =
        offline.SendMessageToAllAndWaitForAcknowledgment(GameEndConfirmMessage{}, ONE_SECOND);
    // Checked without running a frame: with no server the task is already finished when the call
    // returns, and no entry is left behind.
    ASSERT_TRUE(all.isDone());
    EXPECT_FALSE(all.result());
    EXPECT_EQ(offline.pendingCount(), 0u);
}

} // namespace
