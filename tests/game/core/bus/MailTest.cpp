/*
 * Exercises scene-addressed mail and the TimeSpan values it can carry, against a headless engine
 * with stub scenes. A package is stored under a scene name and a key, read back with a type and a
 * default, and dropped when its scene is left. The PostLevel stub builds a reader component, so
 * one test sees the mail at the moment a real screen would. The remaining mail tests cover
 * defaults, type mismatches and the route through the loader scene, and the last two check
 * TimeSpan text and rounding.
 */
#include "tests/support/HeadlessEngine.hpp"

#include "game/core/bus/Mail.hpp"
#include "game/core/bus/MailKeys.hpp"
#include "game/core/singletons/Scenes.hpp"

#include "engine/core/CaptureLogSink.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::GameObject;
using engine::LogLevel;

// Reads the post-level figures while its scene is built, as the post-level screen does.
class FiguresReader : public engine::Component {
public:
    // Runs inside the PostLevel builder, so the one-key reads already have to resolve to PostLevel
    // rather than to the scene being left. The default of -1 differs from both the initial 0 and
    // the mailed 12, which tells a missing package from an Awake that did not run.
    void Awake() override {
        m_coins = Mail::GetPackage<int>(MailKeys::COINS, -1);
        m_time = Mail::GetPackage<TimeSpan>("Time", TimeSpan());
    }
    int m_coins = 0;
    TimeSpan m_time;
};

// Set by the PostLevel builder and owned by that scene's object, so read it only while PostLevel
// is loaded.
FiguresReader* g_reader = nullptr;

class MailTest : public ::testing::Test {
protected:
    // Registered once for the whole suite, because LoadScene finds a scene by name. The empty
    // builders are enough where only the active scene's name matters.
    static void SetUpTestSuite() {
        engine::SceneManager::Register("Game", [](engine::Scene&) {});
        engine::SceneManager::Register("Home", [](engine::Scene&) {});
        engine::SceneManager::Register("PostLevel", [](engine::Scene&) {
            g_reader = &GameObject::Create("figures").AddComponent<FiguresReader>();
        });
        engine::SceneManager::Register("SceneLoader", [](engine::Scene&) {});
    }
    HeadlessEngine m_engine;
    // Declared after the engine, so capture starts once the engine is up and ends before it is
    // torn down.
    engine::CaptureLogSink::Scope m_log;
};

TEST_F(MailTest, MailForTheNextSceneIsReadAsItStartsAndEmptiedWhenItIsLeft) {
    m_engine.scenes().LoadScene("Game");
    // Addressed to PostLevel while Game is still active: leaving Game must empty Game's mail only,
    // or the reader would get -1 instead of 12.
    Mail::AddPackage(Scenes::POST_LEVEL, MailKeys::COINS, 12);
    Mail::AddPackage(Scenes::POST_LEVEL, "Time", TimeSpan::FromSeconds(65.0));
    Mail::AddPackage("Deaths", 3);
    EXPECT_TRUE(Mail::HasPackage("Deaths")) << "the one-key form writes to the active scene";

    m_engine.scenes().LoadScene("PostLevel");
    ASSERT_NE(g_reader, nullptr);
    EXPECT_EQ(g_reader->m_coins, 12);
    EXPECT_EQ(g_reader->m_time, TimeSpan::FromSeconds(65.0));
    EXPECT_FALSE(Mail::HasPackage("Game", "Deaths")) << "leaving the game scene emptied its mail";
    EXPECT_TRUE(Mail::HasPackage(MailKeys::COINS));

    m_engine.scenes().LoadScene("Home");
    EXPECT_FALSE(Mail::HasPackage(Scenes::POST_LEVEL, MailKeys::COINS));
    // The default 7 differs from the mailed 12, so a leftover package would show.
    EXPECT_EQ(Mail::GetPackage<int>(Scenes::POST_LEVEL, MailKeys::COINS, 7), 7);
}

TEST_F(MailTest, AMissingPackageGivesTheDefault) {
    m_engine.scenes().LoadScene("Home");
    EXPECT_EQ(Mail::GetPackage<int>("Coins", 7), 7);
    EXPECT_FALSE(Mail::HasPackage("Coins"));
    EXPECT_EQ(m_log->Count(LogLevel::Error), 0);
}

TEST_F(MailTest, EveryValueTypeComesBackAsStoredAndALaterWriteReplaces) {
    const auto asset = std::make_shared<const engine::TextAsset>(engine::TextAsset{"level", "{}"});
    Mail::AddPackage("Home", "int", 5);
    Mail::AddPackage("Home", "int", -9);
    Mail::AddPackage("Home", "bool", true);
    Mail::AddPackage("Home", "span", TimeSpan(-1));
    Mail::AddPackage("Home", "text", "maps/a.map");
    Mail::AddPackage("Home", "asset", asset);
    // A stored null is a value, not a missing package. The read below passes a non-null default,
    // so getting null back proves that the stored value won.
    Mail::AddPackage("Home", "null asset", Mail::TextAssetRef());

    EXPECT_EQ(Mail::GetPackage<int>("Home", "int", 0), -9);
    EXPECT_EQ(Mail::GetPackage<bool>("Home", "bool", false), true);
    EXPECT_EQ(Mail::GetPackage<TimeSpan>("Home", "span", TimeSpan()), TimeSpan(-1));
    EXPECT_EQ(Mail::GetPackage<std::string>("Home", "text", ""), "maps/a.map");
    EXPECT_EQ(Mail::GetPackage<Mail::TextAssetRef>("Home", "asset", nullptr), asset);
    EXPECT_EQ(Mail::GetPackage<Mail::TextAssetRef>("Home", "null asset", asset), nullptr);
    EXPECT_EQ(m_log->Count(LogLevel::Error), 0);
}

TEST_F(MailTest, ReadingUnderAnotherTypeIsAnErrorAndGivesTheDefault) {
    Mail::AddPackage("PostLevel", "Coins", 4);
    Mail::AddPackage("PostLevel", "End", false);

    EXPECT_EQ(Mail::GetPackage<bool>("PostLevel", "Coins", true), true);
    // A conversion would turn the stored false into 0; getting 8 shows that the default is
    // returned instead.
    EXPECT_EQ(Mail::GetPackage<int>("PostLevel", "End", 8), 8);
    EXPECT_EQ(Mail::GetPackage<std::string>("PostLevel", "Coins", "none"), "none");

    EXPECT_EQ(m_log->Count(LogLevel::Error), 3);
    EXPECT_TRUE(m_log->Contains(LogLevel::Error, "'Coins' of scene 'PostLevel': it holds int, not bool"));
    EXPECT_TRUE(m_log->Contains(LogLevel::Error, "it holds bool, not int"));
    EXPECT_TRUE(m_log->Contains(LogLevel::Error, "it holds int, not string"));
}

TEST_F(MailTest, LoadSceneGoesThroughTheLoaderScene) {
    // The active scene becomes the loader, the destination travels as mail to it, and CurrentScene
    // reports that destination rather than "SceneLoader".
    Scenes::LoadScene(Scenes::HOME);

    EXPECT_EQ(m_engine.scenes().activeScene().name(), "SceneLoader");
    EXPECT_EQ(Mail::GetPackage<std::string>(MailKeys::LOADING_SCENE, ""), "Home");
    EXPECT_EQ(Scenes::CurrentScene(), "Home");

    // Starts from the loader itself, so leaving and re-entering the same scene must not lose the
    // new destination.
    Scenes::LoadScene(Scenes::GAME);
    EXPECT_EQ(Scenes::CurrentScene(), "Game");
}

TEST(TimeSpan, StandardTextShowsDaysAndFractionsOnlyWhenPresent) {
    // 26 hours become 1 day and 2 hours, and 5'000'000 ticks are half a second, printed with seven
    // digits. The minimum value has no positive counterpart in 64 bits, so formatting cannot
    // simply negate it.
    const std::vector<std::pair<std::int64_t, std::string>> cases{
        {0, "00:00:00"},
        {TimeSpan::TICKS_PER_SECOND * 65, "00:01:05"},
        {TimeSpan::TICKS_PER_SECOND * (26 * 3600 + 3 * 60 + 4) + 5'000'000, "1.02:03:04.5000000"},
        {-TimeSpan::TICKS_PER_SECOND * 3661 - 1, "-01:01:01.0000001"},
        {std::numeric_limits<std::int64_t>::min(), "-10675199.02:48:05.4775808"},
    };
    for (const auto& [ticks, text] : cases) {
        EXPECT_EQ(TimeSpan(ticks).ToString(), text) << ticks;
    }
}

TEST(TimeSpan, FromSecondsRoundsToTicksAndSaturates) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    // A tick is 0.0000001 s: 0.4 of a tick rounds to 0 and 0.6 rounds to 1.
    EXPECT_EQ(TimeSpan::FromSeconds(0.00000004).Ticks(), 0);
    EXPECT_EQ(TimeSpan::FromSeconds(0.00000006).Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromSeconds(-2.0).Ticks(), -20'000'000);
    // Converting an out-of-range double or a NaN to an integer is undefined in C++, so these
    // inputs need handling before the cast.
    EXPECT_EQ(TimeSpan::FromSeconds(1e300).Ticks(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(TimeSpan::FromSeconds(-1e300).Ticks(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")).Ticks(), 0);
    EXPECT_DOUBLE_EQ(TimeSpan(25'000'000).TotalSeconds(), 2.5);
}

} // namespace
