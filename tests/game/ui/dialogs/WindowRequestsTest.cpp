// The level list and the pause window on a host of their own: what their rows and buttons show and
// which load requests reach the server.

#include "tests/support/TestFolder.hpp"

#include "game/core/audio/AudioManager.hpp"
#include "game/core/bus/Messenger.hpp"
#include "game/core/data/Context.hpp"
#include "game/core/data/ContextStartup.hpp"
#include "game/network/LoadMessages.hpp"
#include "game/ui/dialogs/DialogSystem.hpp"
#include "game/ui/dialogs/LevelsDialog.hpp"
#include "game/ui/dialogs/PauseDialog.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/net/ConnectionToClient.hpp"
#include "engine/net/NetworkManager.hpp"
#include "engine/net/NetworkServer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Counts a bus event for the tests.
class LevelEndCounter : public engine::Component, public Messenger::Listener {
public:
    int ended = 0;
    void Awake() override { Messenger::RegisterAll(this); }
    const Messenger::HandlerTable& handlerTable() const override {
        static const Messenger::HandlerTable table{
            {Events::ServerOnLevelEnded, &LevelEndCounter::OnLevelEnded}};
        return table;
    }

private:
    void OnLevelEnded() { ++ended; }
};

class WindowRequests : public ::testing::Test {
protected:
    WindowRequests() {
        ContextStartup::Clear();
        Context::RegisterTemplate();
        DialogSystem::RegisterTemplates();
        engine::ui::InstallUi(m_engine);
        engine::SceneManager::Register("MapTest", [](engine::Scene&) {});
        auto& manager = engine::GameObject::Create("NetworkManager").AddComponent<engine::NetworkManager>();
        manager.m_bindAddress = "127.0.0.1";
        manager.m_port = 0;
        manager.m_maxConnections = 1;
        EXPECT_TRUE(manager.StartHost());
        engine::NetworkServer& server = engine::NetworkServer::Get();
        server.RegisterHandler<LoadLevelAssetMessage>(
            [this](engine::ConnectionToClient&, const LoadLevelAssetMessage& m) {
                m_requests.push_back("asset " + m.LevelAsset);
            });
        server.RegisterHandler<LoadLevelMessage>(
            [this](engine::ConnectionToClient&, const LoadLevelMessage& m) {
                m_requests.push_back("level " + std::to_string(m.LevelId));
            });
        server.RegisterHandler<ReturnHomeMessage>(
            [this](engine::ConnectionToClient&, const ReturnHomeMessage&) { m_requests.push_back("home"); });
        Frames(3);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_engine.RunFrame(0.02f);
        }
    }
    LevelsDialog& Levels() const { return *DialogSystem::Instance()->GetDialog<LevelsDialog>(); }
    PauseDialog& Pause() const { return *DialogSystem::Instance()->GetDialog<PauseDialog>(); }

    TestFolder m_folder;
    engine::Engine m_engine{{true, m_folder.path()}};
    std::vector<std::string> m_requests;
};

TEST_F(WindowRequests, EveryOpeningOfTheLevelListRebuildsOneRowPerLevelWithLocksOnTheLockedOnes) {
    const std::vector<LevelItemData>& catalogue = Context::LevelViewData().m_items;
    ASSERT_GE(catalogue.size(), 2u);
    LevelsDialog& levels = Levels();
    for (int opening = 0; opening < 2; ++opening) {
        levels.Show();
        Frames(10);
        ASSERT_EQ(levels.levelItems().size(), catalogue.size());
        EXPECT_EQ(levels.m_content->childCount(), static_cast<int>(catalogue.size()))
            << "the old rows are gone";
        levels.Hide();
        Frames(10);
    }
    const LevelItem& first = *levels.levelItems()[0];
    const LevelItem& second = *levels.levelItems()[1];
    EXPECT_TRUE(first.IsEnable());
    EXPECT_EQ(first.m_indexText->text(), "1");
    EXPECT_FALSE(first.m_locker->gameObject().activeSelf());
    EXPECT_FALSE(second.IsEnable());
    EXPECT_TRUE(second.m_locker->gameObject().activeSelf());
    EXPECT_FALSE(second.m_indexText->gameObject().activeSelf());

    // Unlocked since: the next opening shows it.
    Context::Instance()->OpenLevel(catalogue[1].m_id);
    levels.Show();
    Frames(2);
    EXPECT_TRUE(levels.levelItems()[1]->IsEnable());
    EXPECT_EQ(levels.levelItems()[1]->m_indexText->text(), "2");
}

TEST_F(WindowRequests, ARowAsksTheServerForItsLevelOnlyWhenUnlocked) {
    const std::vector<LevelItemData>& catalogue = Context::LevelViewData().m_items;
    LevelsDialog& levels = Levels();
    levels.Show();
    Frames(2);
    levels.levelItems()[1]->OnLevelItemClicked();
    Frames(3);
    EXPECT_TRUE(m_requests.empty()) << "a locked row ignores clicks";

    levels.levelItems()[0]->OnLevelItemClicked();
    Frames(3);
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(m_requests[0], "asset " + catalogue[0].m_mapAsset->text) << "a level with a map sends its text";
    EXPECT_EQ(Context::Instance()->CurrentLevelId(), catalogue[0].m_id);
}

TEST_F(WindowRequests, PauseHomeGoesHomeExceptInAMapTestWhereItEndsTheTest) {
    auto& counter = engine::GameObject::Create("Counter").AddComponent<LevelEndCounter>();
    engine::DontDestroyOnLoad(counter.gameObject());
    Pause().OnHomeClicked();
    Frames(3);
    EXPECT_EQ(m_requests, std::vector<std::string>{"home"});
    EXPECT_EQ(counter.ended, 0);

    engine::NetworkServer::Get().ChangeScene("MapTest");
    Frames(3);
    engine::Time::setTimeScale(0.0f);
    Pause().OnHomeClicked();
    Frames(3);
    EXPECT_EQ(m_requests.size(), 1u) << "no message from a map test";
    EXPECT_EQ(counter.ended, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(WindowRequests, ThePauseWindowPausesTheSoundsButNotTheGameOrTheMusic) {
    Kelp::Audio::AudioManager& audio = *Kelp::Audio::AudioManager::Instance();
    const auto source = [](const char* name) -> engine::AudioSource& {
        return engine::GameObject::Create(name).AddComponent<engine::AudioSource>();
    };
    const int sound = audio.RegisterAudio(source("Effects"), Kelp::Audio::AudioType::Sound);
    const int music = audio.RegisterAudio(source("Music"), Kelp::Audio::AudioType::Music);
    Pause().Show();
    Frames(10);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the other player keeps playing";
    EXPECT_TRUE(audio.GetAudio(sound)->Paused());
    EXPECT_FALSE(audio.GetAudio(music)->Paused());
    Pause().OnResumeClicked();
    Frames(10);
    EXPECT_FALSE(Pause().IsActive());
    EXPECT_FALSE(audio.GetAudio(sound)->Paused());
}

} // namespace
