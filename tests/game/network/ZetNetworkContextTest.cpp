/*
 * Checks how the server's load state reaches clients, byte for byte. Server setters mark changed
 * values in a bit mask, OnSerialize writes the mask and those values, and OnDeserialize reads them
 * into a second context that plays the client. Other tests watch the hooks that run on a change,
 * and the refusal of setters without a server and of malformed updates. The dirty bits last until
 * they are cleared, so a test has to send or count them at the right moment.
 */
#include "game/network/ZetNetworkContext.hpp"

#include "tests/support/HostStage.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/EventRecorder.hpp"
#include "engine/core/Subscription.hpp"
#include "game/core/data/Context.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Network::LoadType;
using Network::ZetNetworkContext;

// Copies the bytes into a vector of their own, which can be compared and can outlive the writer.
std::vector<std::uint8_t> Bytes(const engine::NetWriter& writer) {
    return {writer.bytes().begin(), writer.bytes().end()};
}

// A host with the network context spawned, and a second context standing in for a client's copy.
class NetworkContext : public ::testing::Test {
protected:
    NetworkContext() {
        Context::RegisterTemplate();
        ZetNetworkContext::RegisterTemplate();
        stage.StartHost();
        context = engine::Resources::Instantiate(ZetNetworkContext::TEMPLATE_NAME)
                      ->GetComponent<ZetNetworkContext>();
        stage.Spawn(context->gameObject());
        // The copy is never spawned, so the only state it gets is what a test feeds to its
        // OnDeserialize.
        copy = &engine::GameObject::Create("Copy").AddComponent<ZetNetworkContext>();
        // The shop hook is observed through the event it puts on the bus, which the recorder
        // passes on. The subscription is kept in a member so that it lasts as long as the fixture.
        m_recording = engine::EventRecorder::recorded().Add([this](const nlohmann::json& event) {
            if (event["type"] == "bus" && event["event"] == "ClientOnShopChanged") {
                ++shopChanges;
            }
        });
    }

    // What the server sends for the changes since the last send, read into the copy.
    std::vector<std::uint8_t> SendPartial() {
        engine::NetWriter partial;
        context->OnSerialize(partial, false);
        // Cleared after writing, so the next partial update holds just the changes made from here
        // on.
        context->ClearDirtyBits();
        engine::NetReader reader(partial.bytes());
        EXPECT_TRUE(copy->OnDeserialize(reader, false));
        return Bytes(partial);
    }

    HostStage stage;
    ZetNetworkContext* context = nullptr;
    ZetNetworkContext* copy = nullptr;
    int shopChanges = 0;

private:
    engine::Subscription m_recording;
};

TEST_F(NetworkContext, AGeneratedLevelReplicatesOnlyItsThreeValuesAndTheLoadTypeInOrder) {
    context->ServerSetCurrentLevel(5);
    // Sends the level change away first; otherwise its bit, 1, would still be set and the level
    // would appear in the update compared below.
    SendPartial();
    context->ServerSetCurrentGenerator(3, 2, 77);
    engine::NetWriter expected;
    // The mask comes first and says which values follow: 2 for the level number, 4 for the
    // complexity, 8 for the seed and 128 for the load type, together 142. The values follow from
    // the lowest bit to the highest.
    expected.WriteVarUInt(2 | 4 | 8 | 128);
    expected.WriteVarInt(3);
    expected.WriteVarInt(2);
    expected.WriteVarInt(77);
    expected.WriteVarInt(static_cast<std::int32_t>(LoadType::Generator));
    EXPECT_EQ(SendPartial(), Bytes(expected));
    EXPECT_EQ(copy->CurrentGeneratorLevel(), 3);
    EXPECT_EQ(copy->GeneratorComplexity(), 2);
    EXPECT_EQ(copy->GenerationSeed(), 77);
    EXPECT_EQ(copy->CurrentLoadType(), LoadType::Generator);
    EXPECT_EQ(copy->CurrentLevel(), 5) << "the level stays as it was";
    EXPECT_FALSE(copy->LevelAsset().has_value());
    EXPECT_FALSE(copy->CurrentShop().has_value());

    // A full update carries all eight, in their order.
    engine::NetWriter full;
    // A full update has no mask, since nothing is left out. The five numbers are the level, the
    // three generator values and the player count, followed by the absent map and shop and then
    // the load type.
    context->OnSerialize(full, true);
    engine::NetWriter all;
    for (const std::int32_t value : {5, 3, 2, 77, 0}) {
        all.WriteVarInt(value);
    }
    all.WriteNullableString(std::nullopt);
    all.WriteNullableStringList(std::nullopt);
    all.WriteVarInt(static_cast<std::int32_t>(LoadType::Generator));
    EXPECT_EQ(Bytes(full), Bytes(all));
}

TEST_F(NetworkContext, TheLevelHookRunsOnlyForANewLevelAndTheShopHookForEveryList) {
    context->ServerSetCurrentLevel(2);
    EXPECT_EQ(Context::Instance()->CurrentLevelId(), 2) << "the host's hook runs when the server sets it";
    // Puts back a value the hook would overwrite, so a second run of the hook would show as 2.
    Context::Instance()->SetCurrentLevelId(0);
    context->ServerSetCurrentLevel(2);
    EXPECT_EQ(Context::Instance()->CurrentLevelId(), 0) << "the same level is no change";
    // Nothing was sent in between, so the bits of the first set are still there: 1 for the level
    // and 128 for the load type.
    EXPECT_EQ(context->dirtyBits(), 1u | 128u) << "from the first set only";

    const UnlockedShop shop{{"double_coins"}};
    context->ServerSetCurrentShop(shop);
    context->ServerSetCurrentShop(shop);
    EXPECT_EQ(shopChanges, 2) << "a list equal in content still counts";
    SendPartial();
    EXPECT_EQ(copy->CurrentShop(), shop);
}

TEST_F(NetworkContext, AClientsSettersAndABadLoadTypeChangeNothing) {
    {
        const engine::CaptureLogSink::Scope log;
        // With the server shut down, the same object's setters are refused as on a client. The
        // count of two warnings below is one for each call.
        engine::NetworkServer::Get().Shutdown();
        context->ServerSetLevelAsset("map");
        context->SetPlayersCount(2);
        EXPECT_TRUE(
            log->Contains(engine::LogLevel::Warning,
                          "[Server] function 'System.Void Network.ZetNetworkContext::ServerSetLevelAsset("
                          "System.String)' called when server was not active"));
        EXPECT_EQ(log->Count(engine::LogLevel::Warning, "called when server was not active"), 2);
    }
    EXPECT_FALSE(context->LevelAsset().has_value());
    EXPECT_EQ(context->PlayersCount(), 0);

    engine::NetWriter bad;
    // Bits 16 and 128 announce the player count and the load type. The count of 2 is good and is
    // read first, but 9 is no load type, so the reader must hold the 2 back until the whole update
    // has been checked.
    bad.WriteVarUInt(16 | 128);
    bad.WriteVarInt(2);
    bad.WriteVarInt(9);
    engine::NetReader reader(bad.bytes());
    EXPECT_FALSE(copy->OnDeserialize(reader, false));
    EXPECT_EQ(copy->PlayersCount(), 0) << "nothing of a malformed update is taken";
    EXPECT_EQ(copy->CurrentLoadType(), LoadType::Scene);
}

} // namespace
