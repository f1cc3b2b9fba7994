// The game's scenes handing over to each other on a host of their own: a level's results reaching the
// summary and the saved game, "continue" after a hand-made and after a generated level, the editor and
// the map test sending each other their map.

#include "tests/support/TestFolder.hpp"

#include "game/core/audio/AudioManager.hpp"
#include "game/core/bus/Mail.hpp"
#include "game/core/bus/MailKeys.hpp"
#include "game/core/bus/Messenger.hpp"
#include "game/core/data/Context.hpp"
#include "game/core/data/ContextStartup.hpp"
#include "game/levels/EditorManager.hpp"
#include "game/levels/GeneratorManager.hpp"
#include "game/levels/LevelManager.hpp"
#include "game/levels/LevelResults.hpp"
#include "game/levels/PostLevelManager.hpp"
#include "game/network/LoadMessages.hpp"
#include "game/network/ServerRequest.hpp"
#include "game/network/ZetNetworkContext.hpp"
#include "game/network/ZetNetworkManager.hpp"
#include "game/scenes/GameContent.hpp"
#include "game/ui/dialogs/Toast.hpp"

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/TextFile.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace {

// At 0.02 s a frame, Frames(40) runs 0.8 s, enough for the wait of about a quarter second before a
// scene switch and the similar wait before the start.
constexpr float FRAME = 0.02f;

// Runs the complete game content on an offline host, so that a test can drive whole scene changes:
// it sends a request or raises bus events, runs frames and then reads the scene that came up. The
// tests depend on this sequence, because a request only takes effect while frames run.
class SceneFlow : public ::testing::Test {
protected:
    SceneFlow() {
        ContextStartup::Clear();
        RegisterGameContent();
        engine::InstallPhysics(m_engine);
        engine::ui::InstallUi(m_engine);
        m_engine.AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioDevice::OpenDefault(),
                                                                 ZET_SOURCE_DIR "/assets/audio"));
        m_manager = &Network::ZetNetworkManager::Create();
        m_manager->m_bindAddress = "127.0.0.1";
        // Port 0 lets the system pick a free port, so runs side by side on one machine don't
        // collide.
        m_manager->m_port = 0;
        // EXPECT is used because a fatal ASSERT returns from its function, which a constructor
        // can't do.
        EXPECT_TRUE(m_manager->ZetStartOffline());
        // A few frames let the host's own connection join before a test sends its first request.
        Frames(3);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_engine.RunFrame(FRAME);
        }
    }
    std::string ActiveScene() { return m_engine.scenes().activeScene().name(); }
    // Asks for a load and waits until it has been played: switched and started.
    template <class Message> void Load(const Message& message) {
        ServerRequest::Send(message);
        Frames(40);
    }
    // Reports a missing object through EXPECT, since ASSERT needs a function returning void. The
    // reference is good only until the next scene switch, so tests look the object up again after
    // each load.
    template <class T> T& Find() const {
        T* found = engine::FindObjectOfType<T>();
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Repeats one bus event, each call standing for one occurrence: Raise(ClientOnCoinCollected,
    // 3) is three coins.
    static void Raise(Events event, int times) {
        for (int i = 0; i < times; ++i) {
            Messenger::Invoke(event);
        }
    }

    // Has to stay above m_engine: members are built in order of declaration and the engine's
    // initialiser reads this folder's path. Destruction runs in reverse, so the folder also
    // outlives the engine.
    TestFolder m_folder;
    engine::Engine m_engine{{.headless = true, .dataDirectory = m_folder.path()}};
    Network::ZetNetworkManager* m_manager = nullptr;
};

// Needs no engine or scene, so it is a plain TEST outside the fixture.
TEST(LevelResults, TheSummaryShowsHoursMinutesAndSecondsWithoutTheFraction) {
    const struct {
        double seconds;
        // 3723.5 s is 3600 + 120 + 3.5, shown as 01:02:03. 59.999 stays at 59 because the fraction
        // is cut, not rounded. 93784.5 s is 86400 + 7384.5, and the whole day goes in front with a
        // dot.
        const char* shown;
    } cases[] = {{0.0, "00:00:00"}, {3723.5, "01:02:03"}, {59.999, "00:00:59"}, {93784.5, "1.02:03:04"}};
    for (const auto& c : cases) {
        EXPECT_EQ(LevelResults::FormatTime(TimeSpan::FromSeconds(c.seconds)), c.shown) << c.seconds;
    }
}

TEST_F(SceneFlow, HomeAppliesTheSavedVolumesAndGreetsThePlayer) {
    // Data and Settings are taken as copies here, so the changed settings must be put back into
    // the data and the data back into the context before saving.
    Data saved = Context::Data();
    Settings quiet = saved.Settings();
    quiet.m_sound = 0.0f;
    quiet.m_music = 0.25f;
    saved.SetSettings(quiet);
    Context::Data() = saved;
    ASSERT_TRUE(Context::Instance()->Save());
    // Loading after the save takes the volumes through the stored form as well, not just through
    // memory.
    Context::Instance()->Load();
    // The scene is loaded directly and not by a server request, so there is no quarter-second wait
    // and three frames are enough.
    m_engine.scenes().LoadScene("Home");
    Frames(3);
    const Kelp::Audio::AudioManager& audio = *Kelp::Audio::AudioManager::Instance();
    // Zero is the telling value: code that took 0 for "not set" would fall back to a default
    // volume. Both 0 and 0.25 are exact as floats, so they can be compared for equality.
    EXPECT_EQ(audio.GlobalSoundsVolume(), 0.0f) << "a saved sound of 0 is silence";
    EXPECT_EQ(audio.GlobalMusicVolume(), 0.25f);
    ASSERT_TRUE(Toast::IsActive());
    EXPECT_EQ(Toast::Instance()->m_toastText->text(), "Welcome back!");
}

TEST_F(SceneFlow, ALevelsCoinsAndDeathsReachTheSummaryAndTheSavedGameAndUnlockTheNextLevel) {
    const std::vector<LevelItemData>& levels = Context::LevelViewData().m_items;
    // The current level is set by hand because the end of the level moves on from it, as the check
    // for levels[1] below shows.
    Context::Instance()->SetCurrentLevelId(levels[0].m_id);
    Load(LoadLevelAssetMessage{levels[0].m_mapAsset->text});
    ASSERT_EQ(ActiveScene(), "Game");
    EXPECT_EQ(Find<LevelManager>().LevelNumber(), 1);
    // The saved game may already hold coins, so the later checks compare with this count plus 3.
    const int coinsBefore = Context::Data().Main().m_coins;

    Raise(Events::ClientOnCoinCollected, 3);
    Raise(Events::ClientLocalOnPlayerDied, 2);
    Raise(Events::ServerOnLevelEnded, 2); // two players at the exit: one end
    Frames(40);
    ASSERT_EQ(ActiveScene(), "PostLevel");
    const PostLevelManager& summary = Find<PostLevelManager>();
    EXPECT_EQ(summary.Coins(), 3);
    EXPECT_EQ(summary.Deaths(), 2);
    EXPECT_EQ(summary.Enemies(), 0);
    EXPECT_FALSE(summary.End());
    EXPECT_FALSE(summary.IsGenerator());
    EXPECT_EQ(summary.m_coinText->text(), "3");
    EXPECT_EQ(summary.m_deathsText->text(), "2");
    // Load already ran 0.8 s, of which the waits before the switch and the start take a part, so
    // the level's own time is known only roughly and is checked by bounds.
    EXPECT_GT(summary.Time().TotalSeconds(), 0.3);
    EXPECT_LT(summary.Time().TotalSeconds(), 1.5) << "from the level's start to its end";
    // As fractions are cut off, this also keeps the time under one second, which is tighter than
    // the bound of 1.5.
    EXPECT_EQ(summary.m_timeText->text(), "00:00:00");
    EXPECT_FALSE(summary.m_enemiesText->gameObject().activeInHierarchy()) << "hand-made levels count none";
    EXPECT_EQ(Context::Data().Main().m_coins, coinsBefore + 3);
    // Finding data for the second level's id is what "unlocked" means here.
    EXPECT_TRUE(Context::Data().FindLevelDataById(levels[1].m_id));
    EXPECT_EQ(Context::Instance()->CurrentLevelId(), levels[1].m_id) << "the end moved the level on";
    // Parses the file on disk again instead of asking the context, so a result that changed only
    // in memory would fail.
    EXPECT_EQ(
        Data::FromJson(nlohmann::json::parse(*engine::TextFile::Read(m_folder / "data.bin")), "data.bin")
            .Main()
            .m_coins,
        coinsBefore + 3)
        << "saved";

    // Looked up again as a mutable object, since the summary above is bound as const.
    Find<PostLevelManager>().OnContinueClicked();
    Frames(40);
    ASSERT_EQ(ActiveScene(), "Game");
    // The network context holds what the server chose to load, while LevelNumber below is what the
    // loaded scene made of it; both have to name the second level.
    EXPECT_EQ(Network::ZetNetworkContext::Instance()->CurrentLevel(), levels[1].m_id);
    EXPECT_EQ(Find<LevelManager>().LevelNumber(), 2);
}

TEST_F(SceneFlow, AfterTheLastLevelContinueGoesHomeInsteadOfReplayingIt) {
    const LevelItemData& last = Context::LevelViewData().m_items.back();
    Context::Instance()->SetCurrentLevelId(last.m_id);
    Load(LoadLevelAssetMessage{last.m_mapAsset->text});
    Raise(Events::ServerOnLevelEnded, 1);
    Frames(40);
    ASSERT_EQ(ActiveScene(), "PostLevel");
    // End() is what tells the last level from the others: it was false after level 1, and here it
    // turns "continue" into a way home.
    EXPECT_TRUE(Find<PostLevelManager>().End());
    EXPECT_EQ(Context::Instance()->CurrentLevelId(), last.m_id) << "there is no next level to move on to";
    Find<PostLevelManager>().OnContinueClicked();
    Frames(40);
    EXPECT_EQ(ActiveScene(), "Home");
}

TEST_F(SceneFlow, ContinueAfterAGeneratedLevelAsksForTheNextWithTheSameComplexityAndANewSeed) {
    // The three values are the level number 4, the complexity 2 and the seed 77, as the checks
    // below read them back.
    Load(LoadGeneratorLevelMessage{4, 2, 77});
    ASSERT_EQ(ActiveScene(), "Generator");
    const GeneratorManager& generator = Find<GeneratorManager>();
    EXPECT_EQ(generator.LevelNumber(), 4);
    EXPECT_EQ(generator.Complexity(), 2);
    EXPECT_EQ(generator.Seed(), 77);
    Raise(Events::ClientOnEnemyDied, 5);
    Raise(Events::ClientOnCoinCollected, 1);
    Raise(Events::ServerOnLevelEnded, 1);
    Frames(60);
    ASSERT_EQ(ActiveScene(), "PostLevel");
    PostLevelManager& summary = Find<PostLevelManager>();
    EXPECT_TRUE(summary.IsGenerator());
    EXPECT_FALSE(summary.End());
    // The summary already holds the number of the next level, 4 + 1, not that of the level just
    // finished.
    EXPECT_EQ(summary.LevelNumber(), 5);
    EXPECT_EQ(summary.Enemies(), 5);
    EXPECT_TRUE(summary.m_enemiesText->gameObject().activeInHierarchy());
    // The default of 0 is returned when no package was left for the Generator scene, so a missing
    // one can't pass for 5.
    EXPECT_EQ(Mail::GetPackage<int>("Generator", MailKeys::LEVEL_NUMBER, 0), 5);

    summary.OnContinueClicked();
    Frames(40);
    const Network::ZetNetworkContext& context = *Network::ZetNetworkContext::Instance();
    EXPECT_EQ(ActiveScene(), "Generator");
    EXPECT_EQ(context.CurrentGeneratorLevel(), 5);
    EXPECT_EQ(context.GeneratorComplexity(), 2);
    // The new seed can't be predicted, so its range is checked: the lower end is included, the
    // upper one is not.
    EXPECT_GE(context.GenerationSeed(), -999999999);
    EXPECT_LT(context.GenerationSeed(), 999999999);
}

TEST_F(SceneFlow, TheEditorSavesItsMapForTheTestWhichReturnsToTheEditorWithTheSamePath) {
    Load(LoadSceneMessage{"MapEditor"});
    ASSERT_EQ(ActiveScene(), "MapEditor");
    EXPECT_FALSE(engine::Physics2D::autoSimulation()) << "the edited map stands still";
    // Play saves the map and then asks for the test scene, so the frames that follow cover both.
    Find<EditorManager>().Play();
    Frames(40);
    ASSERT_EQ(ActiveScene(), "MapTest");
    // Automatic simulation is a global switch that the editor turned off, so it has to be back on
    // here or nothing in the played map would move.
    EXPECT_TRUE(engine::Physics2D::autoSimulation());
    EXPECT_TRUE(std::filesystem::exists(m_folder / "temp.map")) << "played maps are saved first";

    Raise(Events::ServerOnLevelEnded, 1);
    Frames(40);
    ASSERT_EQ(ActiveScene(), "MapEditor");
    EXPECT_EQ(Find<EditorManager>().m_path, "temp.map");

    // A map played from the map list goes home when its test ends.
    const std::string map = *engine::TextFile::Read(m_folder / "temp.map");
    // The map's text is sent directly, without the editor's Play. The same scene and the same end
    // event now lead to Home, so the way back depends on how the test was begun and not on the
    // earlier visit to the editor.
    Load(LoadMapEditorLevelMessage{map});
    ASSERT_EQ(ActiveScene(), "MapTest");
    Raise(Events::ServerOnLevelEnded, 1);
    Frames(40);
    EXPECT_EQ(ActiveScene(), "Home");
}

} // namespace
