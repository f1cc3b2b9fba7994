/*
 * Tests the game's context: how its first use builds the template data, runs the start-up steps
 * and loads the saved game, and how progress is then changed and saved. Most tests write data.bin
 * first, then touch the context and inspect the data that results. Restart, from the base fixture,
 * stands for closing and reopening the game, so what is read afterwards comes from disk. The cloud
 * tests swap in an in-memory service and check how it and the local file work together.
 */
#include "game/core/data/Context.hpp"
#include "game/core/bus/Messenger.hpp"
#include "game/core/data/CloudSave.hpp"
#include "game/core/data/ContextStartup.hpp"
#include "game/core/data/JsonAsset.hpp"

#include "tests/game/core/GameCoreFixture.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/TextFile.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

class ContextTest : public GameCoreFixture {
protected:
    // Call this before the first use of the context, or from a before-load step, because the file
    // is read while the context is being set up.
    void WriteSavedGame(const std::string& text) {
        ASSERT_TRUE(engine::TextFile::WriteAtomically(m_folder / "data.bin", text));
    }
};

// Counts the raises of OnCoinValueChanged through the bus.
class CoinListener : public engine::Component, public Messenger::Listener {
public:
    // Joins the bus as soon as the component is added, so raises after that point are counted.
    void Awake() override { Messenger::RegisterAll(this); }
    const Messenger::HandlerTable& handlerTable() const override {
        static const Messenger::HandlerTable table{
            {Events::OnCoinValueChanged, &CoinListener::OnCoinValueChanged}};
        return table;
    }
    int raised = 0;

private:
    // Private is enough: the table is built inside the class, where the member pointer may be
    // formed, and the bus calls through that pointer.
    void OnCoinValueChanged() { ++raised; }
};

TEST_F(ContextTest, FirstUseBuildsTheTemplateRunsStartUpInOrderAndLoadsTheSavedGame) {
    std::vector<std::string> order;
    // The steps only run once the context is first used, so adding them has no effect yet. They
    // capture locals by reference, which works because that first use happens within this test.
    ContextStartup::Add(ContextStartup::Stage::BeforeLoad, [&] {
        order.push_back("analytics");
        // What is on disk when the before-load steps end is what gets loaded.
        WriteSavedGame(R"({"main":{"coins":33,"unlocked_levels":[{"id":0},{"id":2}]}})");
    });
    ContextStartup::Add(ContextStartup::Stage::BeforeLoad, [&] { order.push_back("tracker"); });
    ContextStartup::Add(ContextStartup::Stage::AfterLoad, [&] { order.push_back("adverts"); });

    // First use: the two before-load steps run in the order added, then the file is loaded, then
    // the after-load step runs.
    Context* context = Context::Instance();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->gameObject().name(), "[IS: Context]");
    EXPECT_EQ(order, (std::vector<std::string>{"analytics", "tracker", "adverts"}));
    EXPECT_EQ(engine::Application::sleepTimeout(), engine::Application::NEVER_SLEEP);
    EXPECT_EQ(Context::Data().Main().m_coins, 33);
    EXPECT_TRUE(Context::Data().FindLevelDataById(2));
    EXPECT_EQ(Context::Data().Skin().m_head, "kid") << "absent top-level members keep the template's";
    EXPECT_EQ(Context::LevelViewData().m_items.size(),
              JsonAsset::LoadRecord<LevelViewData>("catalogues/levels").m_items.size());
    EXPECT_NE(Context::RewardViewData().FindRewardById("coin_25"), nullptr);
    // Compares addresses: the rewards must refer to the very skins object the context hands out,
    // not to an equal copy.
    EXPECT_EQ(Context::RewardViewData().m_playerViewData.get(), &Context::PlayerViewData());
    EXPECT_FALSE(Context::ShopViewData().m_items.empty());
    EXPECT_EQ(Context::PlayerPfb(), "Player");
    EXPECT_EQ(Context::Instance(), context);
}

TEST_F(ContextTest, FileWithOnlySoundKeepsMainAndSkinAndZeroesTheOtherSettings) {
    // A section that is present replaces the template's section as a whole. Sound becomes 0.3 and
    // the fields the file leaves out become zero or false, not the template's 0.5, 2 and true.
    // Main and skin are absent, so they keep their template values.
    WriteSavedGame(R"({"settings":{"sound":0.3}})");
    const Data& data = Context::Data();
    EXPECT_EQ(data.Main().m_coins, 0);
    EXPECT_EQ(data.Main().m_levels, std::vector<LevelData>{{0}});
    EXPECT_EQ(data.Main().m_unlockedSkin.m_heads, std::vector<std::string>{"kid"});
    EXPECT_EQ(data.Skin(), (Skin{"kid", "shirt", "sneakers", "dust"}));
    EXPECT_EQ(data.Settings(), (Settings{0.3f, 0.0f, 0.0f, false, false, false, false}));
}

TEST_F(ContextTest, WithoutAFileTheTemplateDefaultsAreTheSavedGameUntilTheFirstSave) {
    EXPECT_EQ(Context::Data().Settings(), (Settings{1.0f, 0.5f, 2.0f, true, true, true, true}));
    // Loading does not write the defaults out; the file first appears with an explicit save.
    EXPECT_FALSE(fs::exists(m_folder / "data.bin"));
    Context::Data().AddCoins(12);
    ASSERT_TRUE(Context::Instance()->Save());
    Restart();
    EXPECT_EQ(Context::Data().Main().m_coins, 12);
}

TEST_F(ContextTest, CorruptSavedGameIsKeptAsideAndTheGameStartsFromTheDefaults) {
    // Cut off in the middle of a key, as an interrupted write might leave it. None of it is used,
    // not even the readable coin count of 500.
    WriteSavedGame(R"({"main":{"coins":500,"unlocked_le)");
    engine::CaptureLogSink::Scope capture;
    EXPECT_EQ(Context::Data().Main().m_coins, 0);
    EXPECT_EQ(Context::Data().Main().m_levels, std::vector<LevelData>{{0}});
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "data.bin"));
    EXPECT_EQ(engine::TextFile::Read(m_folder / "data.bin.broken-1").value_or(""),
              R"({"main":{"coins":500,"unlocked_le)");
    // A later save writes a new data.bin and must leave the set-aside copy where it is.
    ASSERT_TRUE(Context::Instance()->Save());
    EXPECT_TRUE(fs::exists(m_folder / "data.bin.broken-1"));
}

TEST_F(ContextTest, WrongTypeInTheFileCostsOnlyThatField) {
    // A field with a wrong type is treated differently from a missing one: music falls back to the
    // template's 0.5 instead of 0. The two bad fields log one error each, while the good
    // neighbours are still read.
    WriteSavedGame(
        R"({"main":{"coins":"many","unlocked_chests":[4,5]},"settings":{"sound":0.8,"music":"loud"}})");
    engine::CaptureLogSink::Scope capture;
    const Data& data = Context::Data();
    EXPECT_EQ(data.Main().m_coins, 0);
    EXPECT_EQ(data.Main().m_chests, (std::vector<int>{4, 5}));
    EXPECT_FLOAT_EQ(data.Settings().m_sound, 0.8f);
    EXPECT_FLOAT_EQ(data.Settings().m_music, 0.5f) << "the template's music volume";
    EXPECT_EQ(capture->Count(LogLevel::Error), 2);
}

TEST_F(ContextTest, OpenLevelUnlocksEachCatalogueLevelOnce) {
    Context* context = Context::Instance();
    // Opened after the context exists, so messages from start-up are not mixed in. The texts are
    // compared as written, so rewording a log line of OpenLevel means changing it here too.
    engine::CaptureLogSink::Scope capture;
    EXPECT_TRUE(context->OpenLevel(1));
    EXPECT_TRUE(capture->Contains(LogLevel::Info, "Открытие уровня1"));
    EXPECT_TRUE(capture->Contains(LogLevel::Info, "Уровень уникален. Открываю!"));
    EXPECT_TRUE(capture->Contains(LogLevel::Info, "Уровень открыт!"));
    // Without this, the success message of the first call would still be there and the check for
    // its absence would fail.
    capture->Clear();
    EXPECT_FALSE(context->OpenLevel(1));
    EXPECT_FALSE(context->OpenLevel(99)) << "not in the catalogue";
    EXPECT_FALSE(capture->Contains(LogLevel::Info, "Уровень открыт!"));
    EXPECT_EQ(Context::Data().Main().m_levels, (std::vector<LevelData>{{0}, {1}}));
}

TEST_F(ContextTest, NextLevelFollowsTheCatalogueOrder) {
    Context* context = Context::Instance();
    const std::vector<LevelItemData>& levels = Context::LevelViewData().m_items;
    ASSERT_GE(levels.size(), 2u);
    const int last = levels.back().m_id;
    // The index counts from 1, so the first level gives 1 and the last gives the number of levels.
    // An id outside the catalogue gives -1.
    EXPECT_EQ(context->GetLevelIndex(levels.front().m_id), 1);
    EXPECT_EQ(context->GetLevelIndex(last), static_cast<int>(levels.size()));
    EXPECT_EQ(context->GetLevelIndex(42), -1);

    context->SetCurrentLevelId(levels[0].m_id);
    ASSERT_NE(context->GetNextLevel(), nullptr);
    EXPECT_EQ(context->GetNextLevel(), &levels[1]);
    EXPECT_TRUE(context->OpenNextLevel());
    EXPECT_TRUE(Context::Data().FindLevelDataById(levels[1].m_id));

    // Two cases without a successor: the last level, and an id that the catalogue does not hold.
    // Neither may unlock anything, so the final count stays at 2: level 0 from the template and
    // the one opened above.
    for (const int current : {last, 42}) {
        context->SetCurrentLevelId(current);
        EXPECT_EQ(context->GetNextLevel(), nullptr);
        EXPECT_FALSE(context->OpenNextLevel());
    }
    EXPECT_EQ(Context::Data().Main().m_levels.size(), 2u);
}

TEST_F(ContextTest, ChestOpensOnceAndStaysOpenAfterARestart) {
    Context* context = Context::Instance();
    EXPECT_TRUE(context->OpenChest(5));
    EXPECT_FALSE(context->OpenChest(5));
    EXPECT_EQ(Context::Data().Main().m_chests, std::vector<int>{5});
    ASSERT_TRUE(context->Save());
    Restart();
    EXPECT_TRUE(Context::Data().IsChestWasOpened(5));
}

TEST_F(ContextTest, BuyAndAddCoinsRaiseTheCoinEventOnlyWhenTheBalanceChanges) {
    CoinListener& listener = engine::GameObject::Create("listener").AddComponent<CoinListener>();
    m_engine->RunFrame(0.02f);
    Data& data = Context::Data();
    data.AddCoins(10);
    EXPECT_EQ(listener.raised, 1);
    // One coin more than the balance: refused, with neither the balance nor the event count
    // changing. Spending exactly the balance is allowed.
    EXPECT_FALSE(data.Buy(11));
    EXPECT_EQ(data.Main().m_coins, 10);
    EXPECT_EQ(listener.raised, 1);
    EXPECT_TRUE(data.Buy(10));
    EXPECT_EQ(data.Main().m_coins, 0);
    EXPECT_EQ(listener.raised, 2);
    data.AddCoins(-3);
    EXPECT_EQ(data.Main().m_coins, -3) << "adding has no lower bound";
    // -3 plus the minimum would overflow, so the balance stops at the minimum. Adding the maximum
    // then gives -1, and adding it again gives the maximum minus 1. With the earlier changes that
    // makes six raises.
    data.AddCoins(std::numeric_limits<int>::min());
    EXPECT_EQ(data.Main().m_coins, std::numeric_limits<int>::min()) << "the balance saturates, never wraps";
    data.AddCoins(std::numeric_limits<int>::max());
    data.AddCoins(std::numeric_limits<int>::max());
    EXPECT_EQ(data.Main().m_coins, std::numeric_limits<int>::max() - 1);
    EXPECT_EQ(listener.raised, 6);
}

// A signed-in cloud that keeps one saved game.
class MemoryCloud final : public CloudSave {
public:
    bool Authenticated() const override { return signedIn; }
    // Calls back before returning, so tests can check the result on the next line. The file name
    // is only recorded: the same bytes are handed out whatever name is asked for.
    void Load(const std::string& filename, std::function<void(bool, Bytes)> callback) override {
        loadedName = filename;
        callback(loadSucceeds, stored);
    }
    // Keeps the bytes and the file name and ignores the unnamed parameters. It reports success at
    // once.
    void Save(const std::string& filename, Bytes data, Bytes, const std::string&, double,
              std::function<void(bool)> callback) override {
        savedName = filename;
        stored = std::move(data);
        callback(true);
    }

    bool signedIn = true;
    bool loadSucceeds = true;
    Bytes stored;
    // Stays empty until Load is called, which lets a test prove that the cloud was not contacted.
    std::string loadedName;
    std::string savedName;
};

class CloudTest : public ContextTest {
protected:
    // Installs the cloud before the test body first touches the context. The provider is set
    // through a static call, so TearDown takes it out again to keep it from reaching later tests.
    void SetUp() override { CloudSave::Provide(m_cloud); }
    void TearDown() override { CloudSave::Provide(nullptr); }
    std::shared_ptr<MemoryCloud> m_cloud = std::make_shared<MemoryCloud>();
};

TEST_F(CloudTest, SaveToCloudSavesLocallyAndHandsOverTheSavedGame) {
    Context::Data().AddCoins(8);
    bool done = false;
    Context::Instance()->SaveToCloud("slot", {1, 2}, [&done](bool success) { done = success; });
    EXPECT_TRUE(done);
    EXPECT_EQ(m_cloud->savedName, "slot");
    const std::string local = engine::TextFile::Read(m_folder / "data.bin").value_or("");
    // Byte for byte the same as the local file, so the cloud gets the form that was saved on disk.
    EXPECT_EQ(std::string(m_cloud->stored.begin(), m_cloud->stored.end()), local);
}

TEST_F(CloudTest, LoadFromCloudReplacesTheSavedGameWithTheCloudCopyAlone) {
    const std::string copy = R"({"main":{"coins":250}})";
    m_cloud->stored.assign(copy.begin(), copy.end());
    // Optional, so a callback that never came can be told from one that reported failure.
    std::optional<bool> result;
    Context::Instance()->LoadFromCloud("slot", [&result](bool success) { result = success; });
    EXPECT_EQ(result, true);
    EXPECT_EQ(Context::Data().Main().m_coins, 250);
    // A cloud copy is read onto empty data, while the local file is read over the template. The
    // same text can therefore give different results by the two routes.
    EXPECT_EQ(Context::Data().Skin(), Skin{}) << "absent members take zero values, not the template's";

    m_cloud->stored = {'{', 'x'};
    // Moves the balance to 251, so keeping the current data can be told apart from falling back to
    // the copy loaded before, which held 250.
    Context::Data().AddCoins(1);
    engine::CaptureLogSink::Scope capture;
    Context::Instance()->LoadFromCloud("slot", [&result](bool success) { result = success; });
    EXPECT_EQ(result, false);
    EXPECT_EQ(Context::Data().Main().m_coins, 251) << "a broken cloud copy keeps the current saved game";
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "cloud save"));
}

TEST_F(CloudTest, NothingHappensWhileSignedOut) {
    m_cloud->signedIn = false;
    bool called = false;
    Context::Instance()->LoadFromCloud("slot", [&called](bool) { called = true; });
    Context::Instance()->SaveToCloud("slot", {}, [&called](bool) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(m_cloud->loadedName.empty());
    // Signing out stops SaveToCloud before its local save too, so no file is written and neither
    // callback is called.
    EXPECT_FALSE(fs::exists(m_folder / "data.bin"));
}

} // namespace
