/*
 * Tests remote calls, synced values and object ids on a headless engine, with the server and its
 * own client in one process where a test starts a host. Counter is driven directly, by calling its
 * command, rpc and serialisation methods, while Stepper sends its calls through running frames.
 * The fixture leaves its counter unspawned, so a test that needs a server calls StartHost first
 * and then spawns. A partial update is a varint of change bits followed by the values whose bits
 * are set, and a receiver takes it whole or not at all.
 */
#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/net/NetworkClient.hpp"
#include "engine/net/NetworkGuards.hpp"
#include "engine/net/NetworkIdentity.hpp"
#include "engine/net/NetworkManager.hpp"
#include "engine/net/NetworkServer.hpp"
#include "engine/net/SyncVar.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

using engine::LogLevel;

namespace {

// The synced values get their change bits in order of declaration: m_first is bit 1 and m_second
// bit 2. Moving them changes the bytes the tests expect.
class Counter final : public engine::NetworkBehaviour {
public:
    engine::SyncVar<std::int32_t> m_first{this, 0};
    // The hook writes to hooks, which is constructed after this member, so it may run only once
    // the object is complete; giving the initial value must not call it.
    engine::SyncVar<std::string> m_second{
        this, "", [this](const std::string&, const std::string& now) { hooks.push_back(now); }};
    std::vector<std::string> hooks;
    int commands = 0;

    static const engine::RemoteCall s_cmdBump;
    static const engine::RemoteCall s_rpcShow;
    void Bump() { ++commands; }
    void Show() {}
};

// Registration happens while statics are initialised, before the tests look the calls up by hash.
// The names given here are the ones that appear in the logged errors.
const engine::RemoteCall Counter::s_cmdBump = RegisterCommand<Counter>("CmdBump", &Counter::Bump);
const engine::RemoteCall Counter::s_rpcShow = RegisterRpc<Counter>("RpcShow", &Counter::Show);

// Sends a command from every physics step that the server answers with an rpc, the way the player
// sends its state, and notes when the answer came.
class Stepper final : public engine::NetworkBehaviour {
public:
    int answered = 0;
    int answeredLater = 0;

    // Sends nothing until the object has been given to the client. The frame number travels with
    // the command so that the answer can be matched to the frame that asked.
    void FixedUpdate() override {
        if (isOwned()) {
            SendCommand(s_cmdStep, static_cast<std::int32_t>(engine::Time::frameCount()));
        }
    }
    void Update() override { m_lastUpdate = engine::Time::frameCount(); }

    static const engine::RemoteCall s_cmdStep;
    static const engine::RemoteCall s_rpcStepped;

private:
    // Runs on the server and returns the number unchanged.
    void ServerStep(std::int32_t frame) { SendRpc(s_rpcStepped, frame); }
    void ClientStepped(std::int32_t frame) {
        // Both halves are needed. An answer to frame 12 counts as in time if it arrives in frame
        // 12 while m_lastUpdate is still 11; after that frame's Update, or in frame 13, it counts
        // as late.
        const bool beforeUpdate = frame == engine::Time::frameCount() && m_lastUpdate != frame;
        (beforeUpdate ? answered : answeredLater) += 1;
    }
    // No frame has this number, so an answer before the first Update is not mistaken for a late
    // one.
    long long m_lastUpdate = -1;
};

const engine::RemoteCall Stepper::s_cmdStep = RegisterCommand<Stepper>("CmdStep", &Stepper::ServerStep);
const engine::RemoteCall Stepper::s_rpcStepped = RegisterRpc<Stepper>("RpcStepped", &Stepper::ClientStepped);

// A headless engine with a counter object that is not spawned.
class NetworkBehaviourFixture : public ::testing::Test {
protected:
    NetworkBehaviourFixture() {
        object = &engine::GameObject::Create("Counter");
        object->AddComponent<engine::NetworkIdentity>();
        counter = &object->AddComponent<Counter>();
    }

    bool StartHost() {
        engine::GameObject& managerObject = engine::GameObject::Create("Manager");
        manager = &managerObject.AddComponent<engine::NetworkManager>();
        manager->m_bindAddress = "127.0.0.1";
        // By socket convention port 0 lets the system choose a free port, so the tests do not
        // depend on a fixed one.
        manager->m_port = 0;
        return manager->StartHost();
    }

    // Declared first, so the engine is running when the constructor's body creates objects, and it
    // outlives the log capture.
    HeadlessEngine engine;
    engine::CaptureLogSink::Scope log;
    engine::GameObject* object = nullptr;
    Counter* counter = nullptr;
    engine::NetworkManager* manager = nullptr;
};

} // namespace

TEST_F(NetworkBehaviourFixture, GuardsAndWrongSideCallsLogTheStandardTexts) {
    EXPECT_FALSE(engine::RequireServer("System.Void Door::ServerOpen()"));
    EXPECT_FALSE(engine::RequireClient("System.Void Door::ClientOpened(System.Int32)"));
    EXPECT_TRUE(log->Contains(
        LogLevel::Warning,
        "[Server] function 'System.Void Door::ServerOpen()' called when server was not active"));
    EXPECT_TRUE(log->Contains(LogLevel::Warning,
                              "[Client] function 'System.Void Door::ClientOpened(System.Int32)' "
                              "called when client was not active"));

    // No host is started here, so neither side is active. The reader is empty because Bump and
    // Show take no arguments.
    engine::NetReader none({});
    counter->InvokeCommand(*engine::RemoteCallRegistry::Find(Counter::s_cmdBump.hash), none, nullptr, 0.0);
    counter->InvokeRpc(*engine::RemoteCallRegistry::Find(Counter::s_rpcShow.hash), none, 0.0);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Command CmdBump called on client."));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "RPC RpcShow called on server."));
    EXPECT_EQ(counter->commands, 0);
}

TEST_F(NetworkBehaviourFixture, APartialUpdateCarriesOnlyTheChangedBitsAndRunsTheHook) {
    ASSERT_TRUE(StartHost());
    ASSERT_TRUE(engine::NetworkServer::Get().Spawn(*object));
    EXPECT_TRUE(engine::RequireServer("System.Void Counter::Any()"));
    counter->m_second = "changed";
    EXPECT_EQ(counter->hooks, std::vector<std::string>{"changed"})
        << "the host runs the hook when the server sets a value";
    // Bit 1 stays clear because m_first was not assigned.
    EXPECT_EQ(counter->dirtyBits(), 2u) << "the second value is change bit 2";

    engine::NetWriter partial;
    counter->OnSerialize(partial, false);
    engine::NetWriter expected;
    // The bits come first, then the string: 0x02, the length byte 0x08 (seven letters plus one)
    // and the letters, nine bytes in all.
    expected.WriteVarUInt(2);
    expected.WriteString(std::string_view{"changed"});
    EXPECT_EQ(std::vector<std::uint8_t>(partial.bytes().begin(), partial.bytes().end()),
              std::vector<std::uint8_t>(expected.bytes().begin(), expected.bytes().end()));

    // A client's copy takes the partial update: only the second value changes, its hook runs once.
    engine::GameObject& copyObject = engine::GameObject::Create("Copy");
    copyObject.AddComponent<engine::NetworkIdentity>();
    Counter& copy = copyObject.AddComponent<Counter>();
    // Differs from the server's 0, so a partial update that wrongly carried the first value would
    // overwrite it.
    copy.m_first = 9;
    engine::NetReader reader(partial.bytes());
    ASSERT_TRUE(copy.OnDeserialize(reader, false));
    EXPECT_EQ(copy.m_first.get(), 9);
    EXPECT_EQ(copy.m_second.get(), "changed");
    EXPECT_EQ(copy.hooks, std::vector<std::string>{"changed"});
}

TEST_F(NetworkBehaviourFixture, MalformedStateChangesNothing) {
    // In the third case 0x03 announces both values and 0x02 is a complete 1 for the first, yet
    // m_first has to stay 0: everything is decoded before anything is applied. In the last, the
    // string's length byte 0x02 means one letter, which leaves 'b' over.
    const std::vector<std::vector<std::uint8_t>> bad = {
        {},                     // no change bits
        {0x04},                 // bit of a value that does not exist
        {0x03, 0x02},           // first value, then a truncated second one
        {0x02, 0x02, 'a', 'b'}, // trailing bytes
    };
    for (const auto& bytes : bad) {
        engine::NetReader reader(bytes);
        EXPECT_FALSE(counter->OnDeserialize(reader, false));
        EXPECT_EQ(counter->m_first.get(), 0);
        EXPECT_EQ(counter->m_second.get(), "");
        EXPECT_TRUE(counter->hooks.empty());
    }
}

TEST_F(NetworkBehaviourFixture, ObjectsGetIdsFromOneUpwardsThatAreNeverReused) {
    ASSERT_TRUE(StartHost());
    engine::NetworkServer& server = engine::NetworkServer::Get();
    ASSERT_TRUE(server.Spawn(*object));
    // Copied out now so that the id can still be looked up once the object is destroyed.
    const std::uint32_t first = object->GetComponent<engine::NetworkIdentity>()->netId();
    EXPECT_EQ(first, 1u);
    server.Destroy(*object);
    engine::GameObject& next = engine::GameObject::Create("Next");
    next.AddComponent<engine::NetworkIdentity>();
    ASSERT_TRUE(server.Spawn(next));
    EXPECT_EQ(next.GetComponent<engine::NetworkIdentity>()->netId(), 2u);
    EXPECT_EQ(server.FindSpawned(first), nullptr);
}

TEST_F(NetworkBehaviourFixture, TheHostsOwnClientGetsTheAnswerToAStepsCommandInTheSameStep) {
    ASSERT_TRUE(StartHost());
    engine::GameObject& playerObject = engine::GameObject::Create("Stepper");
    playerObject.AddComponent<engine::NetworkIdentity>();
    Stepper& stepper = playerObject.AddComponent<Stepper>();
    engine::NetworkServer& server = engine::NetworkServer::Get();
    // The client becomes ready over the course of frames, not inside StartHost; the limit keeps a
    // broken handshake from looping forever.
    for (int frame = 0; frame < 5 && !engine::NetworkClient::Get().isReady(); ++frame) {
        engine.RunFrame(1.0f / 60.0f);
    }
    ASSERT_TRUE(engine::NetworkClient::Get().isReady());
    // Makes the host's own client the owner, which is what starts the commands in FixedUpdate.
    ASSERT_TRUE(server.AddPlayerForConnection(*server.FindConnection(0), playerObject));
    for (int frame = 0; frame < 30; ++frame) {
        engine.RunFrame(1.0f / 60.0f);
    }
    // Half a second of frames has run. The bound is loose because physics steps need not match
    // frames one to one, and it keeps the next check from passing with no answers at all.
    EXPECT_GT(stepper.answered, 20);
    EXPECT_EQ(stepper.answeredLater, 0) << "every answer came before the frame's Update";
}
