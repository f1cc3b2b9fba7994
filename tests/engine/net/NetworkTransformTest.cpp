#include "engine/net/NetworkTransform.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/TypeName.hpp"
#include "engine/net/NetReader.hpp"
#include "engine/net/NetWriter.hpp"
#include "engine/net/NetworkClient.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkManager.hpp"
#include "engine/net/NetworkServer.hpp"
#include "engine/net/RemoteCallRegistry.hpp"

#include "tests/support/HeadlessEngine.hpp"
#include "tests/support/RemoteOwner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using engine::TransformSnapshot;

const engine::RemoteCallInfo& Call(const char* name) {
    const engine::RemoteCallInfo* call = engine::RemoteCallRegistry::Find(
        engine::RemoteCallRegistry::HashOf(engine::TypeName<engine::NetworkTransform>(), name));
    EXPECT_NE(call, nullptr) << name;
    return *call;
}

// A host in this process with a mover in its scene, so the server takes it over as a scene object
// when it starts. A stand-in remote client can be given authority over the mover and its snapshots
// handed to the server as they arrive from such a client; the snapshots that reach the host's own
// client are recorded on their way in.
class HandedOverTransform : public ::testing::Test {
protected:
    HandedOverTransform() : m_recorded(Call("RpcSnapshot")) {
        engine::GameObject& object = engine::GameObject::Create("Mover");
        object.AddComponent<engine::NetworkIdentity>();
        mover = &object.AddComponent<engine::NetworkTransform>();
        mover->m_syncDirection = engine::SyncDirection::ClientToServer;
        Record();
        manager = &engine::GameObject::Create("Manager").AddComponent<engine::NetworkManager>();
        manager->m_bindAddress = "127.0.0.1";
        manager->m_port = 0;
        EXPECT_TRUE(manager->StartHost());
        for (int frame = 0; frame < 20 && !engine::NetworkClient::Get().isReady(); ++frame) {
            engine.RunFrame();
        }
        EXPECT_TRUE(engine::NetworkClient::Get().isReady());
        EXPECT_NE(mover->netId(), 0u);
    }
    ~HandedOverTransform() override { engine::RemoteCallRegistry::Register(m_recorded); }

    void GiveTo(engine::ConnectionToClient& owner) {
        engine::NetworkIdentity& identity = *mover->netIdentity();
        identity.RemoveClientAuthority();
        identity.AssignClientAuthority(owner);
    }
    static engine::ConnectionToClient& HostsOwnClient() {
        for (const auto& [id, connection] : engine::NetworkServer::Get().connections()) {
            if (connection->isLocal()) {
                return *connection;
            }
        }
        ADD_FAILURE() << "the host has no client of its own";
        std::abort();
    }

    // One frame in which the remote owner's snapshot of the mover at `x` reaches the server.
    void ReceiveFromRemote(float x) {
        TransformSnapshot snapshot;
        snapshot.values = TransformSnapshot::Quantise({x, 0.0f, 0.0f}, 0.0f, {1.0f, 1.0f, 1.0f});
        snapshot.present = 0b1111;
        engine::NetWriter writer;
        NetWrite(writer, snapshot);
        engine::NetReader arguments(writer.bytes());
        EXPECT_TRUE(mover->InvokeCommand(Call("CmdSnapshot"), arguments, &remote,
                                         engine::Time::unscaledTimeAsDouble()));
        engine.RunFrame();
    }
    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            engine.RunFrame();
        }
    }
    float X() const { return mover->transform().position().x; }

    HeadlessEngine engine;
    RemoteOwner remote;
    engine::NetworkManager* manager = nullptr;
    engine::NetworkTransform* mover = nullptr;
    std::vector<TransformSnapshot> received;

private:
    // The host's own client notes every snapshot before the synchroniser gets it.
    void Record() {
        engine::RemoteCallInfo recording = m_recorded;
        recording.invoke = [this, forward = m_recorded.invoke](engine::NetworkBehaviour& behaviour,
                                                               engine::NetReader& arguments) {
            engine::NetReader copy = arguments;
            TransformSnapshot snapshot;
            NetRead(copy, snapshot);
            received.push_back(snapshot);
            return forward(behaviour, arguments);
        };
        engine::RemoteCallRegistry::Register(recording);
    }

    const engine::RemoteCallInfo m_recorded;
};

// The host follows the remote owner to x = 5, moves the mover itself to 0, and follows the owner
// again, now to 1: the old snapshots at 5 must not pull the mover back there, neither while it
// follows again nor once the host has stopped.
TEST_F(HandedOverTransform, APeerThatFollowsAgainStartsFromWhereTheObjectIsAndLeavesItThereWhenItStops) {
    GiveTo(remote);
    for (int frame = 0; frame < 15; ++frame) {
        ReceiveFromRemote(5.0f);
    }
    ASSERT_FLOAT_EQ(X(), 5.0f) << "the host shows the remote owner's moves";

    GiveTo(HostsOwnClient());
    mover->transform().setPosition({0.0f, 0.0f, 0.0f});
    RunFrames(5);
    ASSERT_FLOAT_EQ(X(), 0.0f) << "moved by the host itself";

    GiveTo(remote);
    float farthest = X();
    for (int frame = 0; frame < 15; ++frame) {
        ReceiveFromRemote(1.0f);
        farthest = std::max(farthest, X());
    }
    EXPECT_FLOAT_EQ(X(), 1.0f);
    EXPECT_LE(farthest, 1.0f) << "on its way from 0 to 1, never back towards 5";

    manager->StopHost();
    engine.RunFrame();
    ASSERT_EQ(mover->netId(), 0u);
    mover->transform().setPosition({3.0f, 0.0f, 0.0f});
    RunFrames(10);
    EXPECT_FLOAT_EQ(X(), 3.0f) << "out of the game, nothing holds it to the last snapshot";
}

// The host sends while nobody owns the mover, which stands still, so its snapshots soon carry
// nothing; a remote client moves it for a while; when that client lets go of it (it left the game,
// say), the followers last heard of the mover from that client, so the host's next snapshot is whole.
TEST_F(HandedOverTransform, APeerThatTakesOverTheSendingSendsEveryValueAgain) {
    mover->transform().setPosition({2.0f, 1.0f, 0.0f});
    RunFrames(30);
    ASSERT_GT(received.size(), 4u);
    EXPECT_EQ(received.back().present, 0) << "a mover at rest: nothing changed, nothing sent";

    GiveTo(remote);
    for (int frame = 0; frame < 10; ++frame) {
        ReceiveFromRemote(2.0f);
    }
    mover->netIdentity()->RemoveClientAuthority();
    received.clear();
    RunFrames(3);
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.front().present & 0b1111, 0b1111) << "position and rotation, all of them";
}

} // namespace
