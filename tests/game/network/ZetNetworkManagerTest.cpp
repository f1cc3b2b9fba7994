// The load protocol on a host of its own, with the game paused where it matters (its waits count
// real time): requests, the delayed switch, the ready count and the start, and what is refused.

#include "tests/support/TestFolder.hpp"

#include "game/core/data/Context.hpp"
#include "game/core/data/ContextStartup.hpp"
#include "game/network/LoadMessages.hpp"
#include "game/network/ServerRequest.hpp"
#include "game/network/ZetNetworkContext.hpp"
#include "game/network/ZetNetworkManager.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/EventRecorder.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A quarter second is 12.5 of these frames, so a wait of that length ends at the thirteenth.
constexpr float FRAME = 0.02f;

// Records every start and every scene switch, so that the tests can check when each came and that
// no extra one did.
class LoadProtocol : public ::testing::Test {
protected:
    LoadProtocol() {
        ContextStartup::Clear();
        Context::RegisterTemplate();
        Network::ZetNetworkContext::RegisterTemplate();
        for (const char* scene : {"Home", "Game", "Generator", "PostLevel"}) {
            // The scenes are empty, so nothing in them reports ready; the tests send
            // PlayerReadyMessage themselves and decide when the start becomes due.
            engine::SceneManager::Register(scene, [](engine::Scene&) {});
        }
        m_manager = &Network::ZetNetworkManager::Create();
        m_manager->m_bindAddress = "127.0.0.1";
        m_manager->m_port = 0;
        EXPECT_TRUE(m_manager->ZetStartOffline());
        // Start times are taken in unscaled time, as scaled time stands still while the game is
        // paused.
        m_starts =
            m_manager->OnGameReady.Add([this] { m_startTimes.push_back(engine::Time::unscaledTime()); });
        m_records = engine::EventRecorder::recorded().Add([this](const nlohmann::json& event) {
            // value() with a default lets events without these fields pass through, where a plain
            // lookup would fail.
            if (event.value("type", "") == "load" && event.value("event", "") == "switch") {
                m_switches.push_back(event.value("scene", ""));
            }
        });
        Frames(3);
        m_startTimes.clear(); // the welcome's start, sent to every connection as it joins
        // Paused only after the host has joined and its first start has been cleared away. From
        // here on, a wait that counted game time would never end.
        engine::Time::setTimeScale(0.0f);
    }
    // The time scale is global, so without this a later test in the same process would run paused.
    ~LoadProtocol() override { engine::Time::setTimeScale(1.0f); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_engine.RunFrame(FRAME);
        }
    }
    std::string ActiveScene() { return m_engine.scenes().activeScene().name(); }

    TestFolder m_folder;
    engine::Engine m_engine{{.headless = true, .dataDirectory = m_folder.path()}};
    Network::ZetNetworkManager* m_manager = nullptr;
    engine::Subscription m_starts;
    engine::Subscription m_records;
    std::vector<float> m_startTimes;
    std::vector<std::string> m_switches;
};

TEST_F(LoadProtocol, TheServerSwitchesAQuarterSecondAfterARequestAndStartsAQuarterSecondAfterTheLastReport) {
    const Network::ZetNetworkContext* context = Network::ZetNetworkContext::Instance();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->PlayersCount(), 1);
    EXPECT_TRUE(context->CurrentShop().has_value()) << "the server sets the shop as it starts";

    ServerRequest::Send(LoadSceneMessage{"Game"});
    Frames(2); // the request arrives
    EXPECT_EQ(m_manager->PlayersTotal(), 1);
    // With the two frames above this is 12 frames or 0.24 s since the request, just short of the
    // quarter second; the next four bring it to 0.32 s.
    Frames(10); // 0.2 s
    EXPECT_NE(ActiveScene(), "Game");
    Frames(4);
    EXPECT_EQ(ActiveScene(), "Game") << "real time runs with the game paused";

    ServerRequest::Send(PlayerReadyMessage{});
    ServerRequest::Send(PlayerReadyMessage{}); // beyond the total: it changes nothing
    Frames(2);
    // Read two frames after the reports were sent, so the measured wait can come out a little
    // under a quarter second. That is why the lower bound is 0.2.
    const float reported = engine::Time::unscaledTime();
    // Both reports are counted although the total is 1; what the second one must not do is bring a
    // second start.
    EXPECT_EQ(m_manager->PlayersReady(), 2);
    // 0.6 s is more than two waits, so a second start would have been recorded by now.
    Frames(30);
    ASSERT_EQ(m_startTimes.size(), 1u);
    EXPECT_GE(m_startTimes[0] - reported, 0.2f);
    EXPECT_LE(m_startTimes[0] - reported, 0.3f + 3 * FRAME);
}

TEST_F(LoadProtocol, ANewRequestDuringTheWaitReplacesTheOneThatWasPending) {
    ServerRequest::Send(LoadSceneMessage{"Game"});
    // 0.14 s is inside the quarter-second wait, so the switch to Game is still pending when the
    // next request arrives.
    Frames(7);
    ServerRequest::Send(ReturnHomeMessage{});
    // 0.8 s is long enough for both switches to have happened if the first had not been dropped.
    Frames(40);
    EXPECT_EQ(m_switches, std::vector<std::string>{"Home"}) << "one switch, to the newer target";
    EXPECT_EQ(ActiveScene(), "Home");

    // A start still pending when a new request comes belongs to the old load.
    ServerRequest::Send(PlayerReadyMessage{});
    // After 0.1 s the start is due but has not come yet.
    Frames(5);
    ServerRequest::Send(LoadSceneMessage{"Generator"});
    Frames(40);
    EXPECT_TRUE(m_startTimes.empty());
    // The new load also sets the ready count back to zero, so the old report doesn't count for it.
    EXPECT_EQ(m_manager->PlayersReady(), 0);
}

TEST_F(LoadProtocol, ARequestNamingNoLevelOrNoSceneChangesNothing) {
    ServerRequest::Send(LoadSceneMessage{"Game"});
    Frames(20);
    ServerRequest::Send(PlayerReadyMessage{});
    Frames(3);
    // One good load and one report give a count that an accepted request would reset, so finding
    // it unchanged below shows that the refused ones never began a load.
    const int ready = m_manager->PlayersReady();
    engine::CaptureLogSink::Scope capture;
    // Three kinds of bad target: an id missing from the catalogue, a scene that was never
    // registered, and SceneLoader, which is refused as a scene to play.
    ServerRequest::Send(LoadLevelMessage{999});
    ServerRequest::Send(LoadSceneMessage{"Nowhere"});
    ServerRequest::Send(LoadSceneMessage{"SceneLoader"});
    Frames(20);
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, "level 999, which the level catalogue lacks"));
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, "'Nowhere', which is no scene to play"));
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, "'SceneLoader', which is no scene to play"));
    EXPECT_EQ(m_manager->PlayersReady(), ready);
    // The one switch is that of the good request at the beginning.
    EXPECT_EQ(m_switches, std::vector<std::string>{"Game"});
    EXPECT_EQ(Network::ZetNetworkContext::Instance()->CurrentLoadType(), Network::LoadType::Scene);
}

TEST_F(LoadProtocol, ACatalogueLevelSentAsItsMapTextIsRecordedAsThatLevelAndPlayedInTheLevelScene) {
    const LevelItemData& second = Context::LevelViewData().m_items.at(1);
    ASSERT_TRUE(second.m_mapAsset);
    // The message carries only the map's text, no id, so the server has to find the level by
    // comparing texts with the catalogue.
    ServerRequest::Send(LoadLevelAssetMessage{second.m_mapAsset->text});
    Frames(20);
    // The same context object serves both loads, so this reference also shows the generator's
    // values further down.
    const Network::ZetNetworkContext& context = *Network::ZetNetworkContext::Instance();
    EXPECT_EQ(context.CurrentLoadType(), Network::LoadType::LevelAsset);
    EXPECT_EQ(context.CurrentLevel(), second.m_id);
    EXPECT_EQ(context.LevelAsset(), second.m_mapAsset->text);
    EXPECT_EQ(ActiveScene(), "Game");
    // Every client (the host's own here) takes the level as its current one and unlocks it.
    EXPECT_EQ(Context::Instance()->CurrentLevelId(), second.m_id);
    EXPECT_TRUE(Context::Data().FindLevelDataById(second.m_id));

    ServerRequest::Send(LoadGeneratorLevelMessage{3, 2, 77});
    Frames(20);
    // The load type is what tells the two loads apart, as the context has separate values for a
    // level and for a generated one.
    EXPECT_EQ(context.CurrentLoadType(), Network::LoadType::Generator);
    EXPECT_EQ(context.CurrentGeneratorLevel(), 3);
    EXPECT_EQ(context.GeneratorComplexity(), 2);
    EXPECT_EQ(context.GenerationSeed(), 77);
    EXPECT_EQ(ActiveScene(), "Generator");
}

} // namespace
