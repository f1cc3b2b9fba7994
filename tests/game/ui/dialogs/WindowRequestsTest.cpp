// The game's windows on a host of their own: what their rows, buttons, sliders and switches show and
// change, which load requests reach the server, and which windows stop the game.

#include "tests/support/TestFolder.hpp"

#include "game/core/audio/AudioManager.hpp"
#include "game/core/bus/Mail.hpp"
#include "game/core/bus/Messenger.hpp"
#include "game/core/data/Context.hpp"
#include "game/core/data/ContextStartup.hpp"
#include "game/core/localization/LocalizationManager.hpp"
#include "game/network/LoadMessages.hpp"
#include "game/ui/dialogs/ButtonQuit.hpp"
#include "game/ui/dialogs/ChestDialog.hpp"
#include "game/ui/dialogs/DialogSystem.hpp"
#include "game/ui/dialogs/ExitDialog.hpp"
#include "game/ui/dialogs/GeneratorDialog.hpp"
#include "game/ui/dialogs/HelpDialog.hpp"
#include "game/ui/dialogs/LevelsDialog.hpp"
#include "game/ui/dialogs/PauseDialog.hpp"
#include "game/ui/dialogs/SceneUI.hpp"
#include "game/ui/dialogs/SettingsDialog.hpp"
#include "game/ui/widgets/Toggle.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/net/ConnectionToClient.hpp"
#include "engine/net/NetworkManager.hpp"
#include "engine/net/NetworkServer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Counts the bus events a window raises.
class EventCounter : public engine::Component, public Messenger::Listener {
public:
    int ended = 0;
    int settingsUpdated = 0;
    void Awake() override { Messenger::RegisterAll(this); }
    // The table is static, so it is built on the first call and shared by later ones. It pairs
    // each bus event with the private method that counts it, and the RegisterAll call in Awake is
    // what makes those methods reachable from the bus.
    const Messenger::HandlerTable& handlerTable() const override {
        static const Messenger::HandlerTable table{
            {Events::ServerOnLevelEnded, &EventCounter::OnLevelEnded},
            {Events::OnSettingsUpdated, &EventCounter::OnSettingsUpdated}};
        return table;
    }

private:
    void OnLevelEnded() { ++ended; }
    void OnSettingsUpdated() { ++settingsUpdated; }
};

// Each test gets a fresh engine with a game host running inside it. The server handlers set up
// here only write down what arrives, so a test clicks something in a window, runs a few frames and
// then reads m_requests or m_generated. Nothing is loaded by these handlers, which keeps the
// current scene and its windows in place.
class WindowRequests : public ::testing::Test {
protected:
    WindowRequests() {
        ContextStartup::Clear();
        Context::RegisterTemplate();
        DialogSystem::RegisterTemplates();
        engine::ui::InstallUi(m_engine);
        // An empty scene is enough: the pause test only needs the current scene to carry this
        // name.
        engine::SceneManager::Register("MapTest", [](engine::Scene&) {});
        auto& manager = engine::GameObject::Create("NetworkManager").AddComponent<engine::NetworkManager>();
        manager.m_bindAddress = "127.0.0.1";
        // Port 0 lets the system pick a free port, so test processes running side by side do not
        // fight over one.
        manager.m_port = 0;
        manager.m_maxConnections = 1;
        EXPECT_TRUE(manager.StartHost());
        engine::NetworkServer& server = engine::NetworkServer::Get();
        // Each request becomes a short text, its kind first and then its content, so a single
        // comparison checks what was asked for, how often and in which order.
        server.RegisterHandler<LoadLevelAssetMessage>(
            [this](engine::ConnectionToClient&, const LoadLevelAssetMessage& m) {
                m_requests.push_back("asset " + m.LevelAsset);
            });
        server.RegisterHandler<LoadLevelMessage>(
            [this](engine::ConnectionToClient&, const LoadLevelMessage& m) {
                m_requests.push_back("level " + std::to_string(m.LevelId));
            });
        // Kept whole rather than as text, because the seed is random and can only be checked
        // against a range.
        server.RegisterHandler<LoadGeneratorLevelMessage>(
            [this](engine::ConnectionToClient&, const LoadGeneratorLevelMessage& m) {
                m_generated.push_back(m);
            });
        server.RegisterHandler<ReturnHomeMessage>(
            [this](engine::ConnectionToClient&, const ReturnHomeMessage&) { m_requests.push_back("home"); });
        // The host gets a few frames to start before a test sends anything. The tests run three
        // frames after a click for a similar reason: a request is handled while frames run, not
        // inside the click.
        Frames(3);
    }

    // Every frame is 0.02 s long, so the usual Frames(10) after opening or closing a window stands
    // for 0.2 s of play.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_engine.RunFrame(0.02f);
        }
    }
    // The result is dereferenced without a check, so the dialog system must already exist and must
    // know a window of type T.
    template <class T> static T& Window() { return *DialogSystem::Instance()->GetDialog<T>(); }
    LevelsDialog& Levels() const { return Window<LevelsDialog>(); }
    PauseDialog& Pause() const { return Window<PauseDialog>(); }

    // The folder has to be declared before the engine: members are built in this order, and the
    // engine takes the folder's path. On the way out the engine goes first, while its data folder
    // still exists.
    TestFolder m_folder;
    engine::Engine m_engine{{true, m_folder.path()}};
    std::vector<std::string> m_requests;
    std::vector<LoadGeneratorLevelMessage> m_generated;
};

TEST_F(WindowRequests, EveryOpeningOfTheLevelListRebuildsOneRowPerLevelWithLocksOnTheLockedOnes) {
    const std::vector<LevelItemData>& catalogue = Context::LevelViewData().m_items;
    ASSERT_GE(catalogue.size(), 2u);
    LevelsDialog& levels = Levels();
    // One opening would not show whether old rows are removed. If they were kept, the second
    // opening would leave twice as many children as the catalogue has levels.
    for (int opening = 0; opening < 2; ++opening) {
        levels.Show();
        Frames(10);
        ASSERT_EQ(levels.levelItems().size(), catalogue.size());
        // The list of rows and the objects under the content node are checked separately, since a
        // cleared list could still leave old rows on the screen.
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
    // The rows are fetched again after this opening. It rebuilds them, so the references taken
    // above must not be used from here on.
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
    // The row's handler is called directly, past any button, so the refusal has to come from the
    // row itself.
    levels.levelItems()[1]->OnLevelItemClicked();
    Frames(3);
    EXPECT_TRUE(m_requests.empty()) << "a locked row ignores clicks";

    levels.levelItems()[0]->OnLevelItemClicked();
    Frames(3);
    // The list was empty after the locked row, so the one entry comes from this click. A level
    // asked for by its number would have been noted as "level ..." instead.
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(m_requests[0], "asset " + catalogue[0].m_mapAsset->text) << "a level with a map sends its text";
    EXPECT_EQ(Context::Instance()->CurrentLevelId(), catalogue[0].m_id);
}

TEST_F(WindowRequests, PauseHomeGoesHomeExceptInAMapTestWhereItEndsTheTest) {
    auto& counter = engine::GameObject::Create("Counter").AddComponent<EventCounter>();
    // The scene change below would otherwise destroy the counter, and the reference to it would
    // dangle.
    engine::DontDestroyOnLoad(counter.gameObject());
    Pause().OnHomeClicked();
    Frames(3);
    EXPECT_EQ(m_requests, std::vector<std::string>{"home"});
    EXPECT_EQ(counter.ended, 0);

    engine::NetworkServer::Get().ChangeScene("MapTest");
    Frames(3);
    // The time is stopped first so that the last check means something: it can only read 1 if
    // going home from a map test sets the scale back.
    engine::Time::setTimeScale(0.0f);
    Pause().OnHomeClicked();
    Frames(3);
    EXPECT_EQ(m_requests.size(), 1u) << "no message from a map test";
    EXPECT_EQ(counter.ended, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(WindowRequests, ThePauseWindowPausesTheSoundsButNotTheGameOrTheMusic) {
    Kelp::Audio::AudioManager& audio = *Kelp::Audio::AudioManager::Instance();
    // Each source sits on an object of its own. RegisterAudio returns a number for it, and
    // GetAudio finds the registered sound or music again by that number.
    const auto source = [](const char* name) -> engine::AudioSource& {
        return engine::GameObject::Create(name).AddComponent<engine::AudioSource>();
    };
    const int sound = audio.RegisterAudio(source("Effects"), Kelp::Audio::AudioType::Sound);
    const int music = audio.RegisterAudio(source("Music"), Kelp::Audio::AudioType::Music);
    Pause().Show();
    Frames(10);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the other player keeps playing";
    // Both sources went through the same registration and differ only in their type, so the type
    // alone decides which one is paused.
    EXPECT_TRUE(audio.GetAudio(sound)->Paused());
    EXPECT_FALSE(audio.GetAudio(music)->Paused());
    Pause().OnResumeClicked();
    Frames(10);
    EXPECT_FALSE(Pause().IsActive());
    EXPECT_FALSE(audio.GetAudio(sound)->Paused());
}

TEST_F(WindowRequests, SettingsShowTheSavedValuesApplyEachChangeAtOnceAndAreSavedOnClosing) {
    ::Settings saved = Context::Data().Settings();
    // These values are stored before the window opens, because opening is when it copies them into
    // its sliders and switches.
    saved.m_music = 0.25f;
    saved.m_controlsScale = 1.0f;
    saved.m_blood = true;
    saved.m_movementAssist = false;
    Context::Data().SetSettings(saved);
    auto& counter = engine::GameObject::Create("Counter").AddComponent<EventCounter>();
    SettingsDialog& settings = Window<SettingsDialog>();
    settings.Show();
    Frames(10);
    EXPECT_FLOAT_EQ(settings.m_musicSlider->value(), 0.25f);
    EXPECT_FLOAT_EQ(settings.m_controlsSlider->value(), 1.0f);
    EXPECT_TRUE(settings.m_bloodToggle->IsToggled());
    EXPECT_EQ(counter.settingsUpdated, 0) << "showing the saved values changes nothing";

    // No frame runs between a change and its check, so a slider has to pass its value on from
    // within setValue.
    settings.m_musicSlider->setValue(0.5f);
    EXPECT_FLOAT_EQ(Kelp::Audio::AudioManager::Instance()->GlobalMusicVolume(), 0.5f);
    settings.m_controlsSlider->setValue(2.0f);
    settings.m_controlsSlider->setValue(3.0f);
    // The count also covers the music slider, which was moved before: music adds 0 and the two
    // moves of the controls slider add 2. Blood then adds 0 and the movement assist 1, which makes
    // 3.
    EXPECT_EQ(counter.settingsUpdated, 2) << "every move of the controls slider";
    settings.BloodToggleChanged(false);
    EXPECT_EQ(counter.settingsUpdated, 2) << "blood raises nothing";
    settings.MovementAssistToggleChanged(true);
    EXPECT_EQ(counter.settingsUpdated, 3);
    // A reference to the live settings, not a copy. The comparison with the file at the end
    // therefore uses whatever the game holds after the window has closed.
    const ::Settings& now = Context::Data().Settings();
    EXPECT_FLOAT_EQ(now.m_music, 0.5f);
    EXPECT_FLOAT_EQ(now.m_controlsScale, 3.0f);
    EXPECT_FALSE(now.m_blood);
    EXPECT_TRUE(now.m_movementAssist);

    // The file is read only after the window has been closed and given its frames, as closing is
    // what writes it.
    settings.Hide();
    Frames(10);
    // What a restart reads back.
    const Data reread =
        Data::FromJson(nlohmann::json::parse(std::ifstream(m_folder.path() / "data.bin")), "data.bin");
    // Whole settings are compared, so a field that is lost or changed on its way through the file
    // fails here even if no line above names it.
    EXPECT_EQ(reread.Settings(), now);
}

TEST_F(WindowRequests, TheLanguageChangesOnlyToALanguageByItsName) {
    SettingsDialog& settings = Window<SettingsDialog>();
    LocalizationManager& localization = *LocalizationManager::Instance();
    const SystemLanguage before = localization.Language();
    // An empty name, an unknown one and a known one in the wrong case: the name has to match
    // exactly, capital letter included, or the language stays as it was.
    for (const char* notALanguage : {"", "Klingon", "russian"}) {
        settings.LanguageChanged(notALanguage);
        EXPECT_EQ(localization.Language(), before) << notALanguage;
    }
    settings.LanguageChanged("Russian");
    EXPECT_EQ(localization.Language(), SystemLanguage::Russian);
    settings.LanguageChanged("English");
}

TEST_F(WindowRequests, AComplexityAsksForGeneratedLevelOneWithASeedInRangeAndLeavesMailForTheGenerator) {
    GeneratorDialog& generator = Window<GeneratorDialog>();
    generator.Show();
    Frames(10);
    // The window is checked before the next frame, so Begin itself has to close it. The request
    // needs the frames that follow to reach the server.
    generator.Begin(3);
    EXPECT_FALSE(generator.IsActive()) << "closed at once";
    Frames(3);
    ASSERT_EQ(m_generated.size(), 1u);
    EXPECT_EQ(m_generated[0].LevelNumber, 1);
    EXPECT_EQ(m_generated[0].Complexity, 3);
    // The range is half open: SEED_MIN may come up, SEED_MAX may not.
    EXPECT_GE(m_generated[0].Seed, GeneratorDialog::SEED_MIN);
    EXPECT_LT(m_generated[0].Seed, GeneratorDialog::SEED_MAX);
    EXPECT_EQ(Mail::GetPackage<int>("Generator", "LevelNumber", 0), 1);
    EXPECT_EQ(Mail::GetPackage<int>("Generator", "Complexity", 0), 3);
}

TEST_F(WindowRequests, HelpAndChestStopTheGameWhileOpenAndTheirButtonsStartItAgain) {
    const RewardItemData& coins = *Context::RewardViewData().FindRewardById("coin_25");
    ChestDialog& chest = Window<ChestDialog>();
    chest.Show(coins);
    Frames(10);
    // Frames keep running at time scale 0, because the test drives the engine itself. That is how
    // a window can still open while the game stands still.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(chest.m_nameText->text(), LocalizationManager::Instance()->GetTextByKey(coins.m_nameKey));
    EXPECT_FALSE(chest.m_typeText->text().empty());
    chest.OnResumeClicked();
    // Checked without running a frame: the button sets the time going within its own call and does
    // not wait for the window to finish closing.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    HelpDialog& help = Window<HelpDialog>();
    const int balance = Context::Data().Main().m_coins;
    // Both buttons are taken through the same steps by way of a pointer to the method. The time
    // scale is checked right after the call, but the window only after ten more frames.
    for (void (HelpDialog::*button)() : {&HelpDialog::OnNegativeClicked, &HelpDialog::OnPositiveClicked}) {
        help.Show();
        Frames(10);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        (help.*button)();
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        Frames(10);
        EXPECT_FALSE(help.IsActive());
    }
    EXPECT_EQ(Context::Data().Main().m_coins, balance) << "no advert, no reward";
}

// Every reward the chest window can show has a picture of its own: the coins, or the skin part
// dressed on the character.
TEST_F(WindowRequests, TheChestWindowShowsEveryRewardsOwnPicture) {
    ChestDialog& chest = Window<ChestDialog>();
    // The picture is set inside Show, so no frame is needed before looking at it. Each reward is
    // dismissed before the next one is shown, so that the window is opened anew every time.
    for (const RewardItemData& reward : Context::RewardViewData().m_items) {
        chest.Show(reward);
        const engine::Sprite* picture = chest.m_container->sprite().get();
        ASSERT_NE(picture, nullptr) << reward.m_id;
        EXPECT_EQ(picture->name(), reward.m_icon) << reward.m_id;
        chest.OnResumeClicked();
    }
}

TEST_F(WindowRequests, TheQuitButtonClosesEveryWindowAndAsksBeforeQuitting) {
    Levels().Show();
    Window<SettingsDialog>().Show();
    Frames(10);
    // The button is built on a bare object and its handler called directly, so the test does not
    // depend on which screen holds the button.
    engine::GameObject::Create("Quit").AddComponent<ButtonQuit>().OnQuitClicked();
    Frames(10);
    EXPECT_FALSE(Levels().IsActive());
    EXPECT_FALSE(Window<SettingsDialog>().IsActive());
    EXPECT_TRUE(Window<ExitDialog>().IsActive());
    Window<ExitDialog>().OnExitCancel();
    Frames(10);
    EXPECT_FALSE(Window<ExitDialog>().IsActive());
    EXPECT_FALSE(engine::Application::isQuitting());
    // The window is already closed here. Its handler still works when called directly, and only
    // this answer, not the cancel before it, sets the quit flag.
    Window<ExitDialog>().OnExitClicked();
    EXPECT_TRUE(engine::Application::isQuitting());
    // The flag belongs to the application and not to this fixture, so it is taken back before
    // another test can see it.
    engine::Application::CancelQuit();
}

TEST_F(WindowRequests, TheHudCountsTheCoinsOfTheLevelApartFromTheSavedBalance) {
    SceneUI& hud = SceneUI::Build();
    // The HUD gets one frame to wake up before the coin events are raised.
    Frames(1);
    Context::Data().AddCoins(40);
    for (int coin = 0; coin < 3; ++coin) {
        Messenger::Invoke(Events::ClientOnCoinCollected);
    }
    // The 40 coins went to the saved balance and the three events to the HUD. A shared count would
    // read 43 here.
    EXPECT_EQ(hud.CurrencyCount(), 3);
    EXPECT_EQ(hud.m_currencyText->text(), "3");
    EXPECT_FALSE(hud.m_helpButton->activeSelf()) << "no advert is ever ready";
}

} // namespace
