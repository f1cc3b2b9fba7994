/*
 * Checks the authored catalogues for levels, skins, rewards, shop and default data, and the
 * authoring helpers that generate rows for them. The fixture loads the five assets afresh for each
 * test, and any log record made while loading counts as a failure. Several tests compare one
 * catalogue with another, so an edit to the skins can require matching edits in the rewards and
 * the default data. The tests at the end build small catalogues in memory instead and need no
 * assets.
 */
#include "game/core/data/Data.hpp"
#include "game/core/data/JsonAsset.hpp"
#include "game/core/data/LevelViewData.hpp"
#include "game/core/data/PlayerViewData.hpp"
#include "game/core/data/RewardViewData.hpp"
#include "game/core/data/ShopViewData.hpp"

#include "engine/core/CaptureLogSink.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using engine::LogLevel;

// The authored catalogues, read as the context template reads them; any error while reading fails.
class AuthoredCatalogues : public ::testing::Test {
protected:
    // Capture opens before the first load so that nothing logged by the loaders is lost. Records
    // of every level count, not only errors. ADD_FAILURE is not fatal, so each message is reported
    // and the test body still runs.
    void SetUp() override {
        engine::CaptureLogSink::Scope capture;
        m_levels = JsonAsset::LoadRecord<LevelViewData>("catalogues/levels");
        m_skins = JsonAsset::LoadRecord<PlayerViewData>("catalogues/skins");
        m_rewards = JsonAsset::LoadRecord<RewardViewData>("catalogues/rewards");
        m_shop = JsonAsset::LoadRecord<ShopViewData>("catalogues/shop");
        m_defaults = JsonAsset::LoadData("catalogues/default_data");
        for (const engine::LogRecord& record : capture->records()) {
            ADD_FAILURE() << record.message;
        }
    }

    LevelViewData m_levels;
    PlayerViewData m_skins;
    RewardViewData m_rewards;
    ShopViewData m_shop;
    Data m_defaults;
};

// Returns the element names as a set and reports empty or repeated ones on the way. It works for
// any element type with an m_name member. A repeated name is reported but held once in the result,
// so the caller's check across parts does not report it again.
template <class Element> std::set<std::string> UniqueNames(const std::vector<Element>& elements) {
    std::set<std::string> names;
    for (const Element& element : elements) {
        EXPECT_FALSE(element.m_name.empty());
        EXPECT_TRUE(names.insert(element.m_name).second) << element.m_name << " appears twice";
    }
    return names;
}

// Hand-made levels are map files played in the level scene "Game".
TEST_F(AuthoredCatalogues, LevelsHaveUniqueIdsAndAMapPlayedInTheLevelScene) {
    // Stops here on an empty catalogue, because front() below needs an element.
    ASSERT_FALSE(m_levels.m_items.empty());
    std::set<int> ids;
    for (const LevelItemData& level : m_levels.m_items) {
        EXPECT_TRUE(ids.insert(level.m_id).second) << level.m_id;
        EXPECT_EQ(level.m_mapSceneName, "Game");
        EXPECT_TRUE(level.m_mapAsset.has_value()) << level.m_id;
    }
    // The default data starts with level 0 unlocked, so the first catalogue entry has to carry
    // that id for a new player to have a level.
    EXPECT_EQ(m_levels.m_items.front().m_id, 0);
}

TEST_F(AuthoredCatalogues, SkinPartsAreEnoughUniqueAndTheFirstIsFree) {
    EXPECT_GE(m_skins.m_heads.size(), 6u);
    EXPECT_GE(m_skins.m_bodies.size(), 6u);
    EXPECT_GE(m_skins.m_legs.size(), 6u);
    EXPECT_GE(m_skins.m_trails.size(), 3u);
    // Element names double as chest reward ids, so they must be unique across all parts.
    std::set<std::string> all;
    // Each inner set is already free of duplicates, so a failed insert into the joint set means
    // that two different parts share a name, such as a head and a trail.
    for (const auto& names : {UniqueNames(m_skins.m_heads), UniqueNames(m_skins.m_bodies),
                              UniqueNames(m_skins.m_legs), UniqueNames(m_skins.m_trails)}) {
        for (const std::string& name : names) {
            EXPECT_TRUE(all.insert(name).second) << name << " names two parts";
        }
    }
    EXPECT_EQ(m_skins.m_heads.front().m_price, 0);
    EXPECT_EQ(m_skins.GetTrail(m_skins.m_trails[1].m_name), m_skins.m_trails[1].m_trail);
    // An unknown name gives an empty optional, so callers must check the result before using a
    // trail.
    EXPECT_EQ(m_skins.GetTrail("no such trail"), std::nullopt);
}

TEST_F(AuthoredCatalogues, TemplateDefaultsOwnAndWearTheFirstOfEachPart) {
    const Main& main = m_defaults.Main();
    EXPECT_EQ(main.m_coins, 0);
    EXPECT_EQ(main.m_levels, std::vector<LevelData>{{0}});
    EXPECT_TRUE(main.m_chests.empty());
    // Compares the default data with the first entry of each part instead of with fixed names.
    // Reordering the skins catalogue therefore breaks this test until the default data follows.
    EXPECT_EQ(main.m_unlockedSkin.m_heads, std::vector<std::string>{m_skins.m_heads.front().m_name});
    EXPECT_EQ(main.m_unlockedSkin.m_bodies, std::vector<std::string>{m_skins.m_bodies.front().m_name});
    EXPECT_EQ(main.m_unlockedSkin.m_legs, std::vector<std::string>{m_skins.m_legs.front().m_name});
    EXPECT_EQ(main.m_unlockedSkin.m_trails, std::vector<std::string>{m_skins.m_trails.front().m_name});
    EXPECT_EQ(m_defaults.Skin(), (Skin{m_skins.m_heads.front().m_name, m_skins.m_bodies.front().m_name,
                                       m_skins.m_legs.front().m_name, m_skins.m_trails.front().m_name}));
    EXPECT_EQ(m_defaults.Settings(), (Settings{1.0f, 0.5f, 2.0f, true, true, true, true}));
}

TEST_F(AuthoredCatalogues, RewardsHoldCoinRowsAndOneRowPerSkinPart) {
    const RewardItemData* coins = m_rewards.FindRewardById("coin_25");
    // Stops on a missing row, since the pointer is dereferenced right after.
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->m_rewardType, RewardType::Coin);
    EXPECT_EQ(coins->m_amount, 25);

    RewardViewData filled;
    // Generates the expected skin rows from the loaded skins. Fill creates the rows and FillNames
    // then sets the final name keys, so the order of the two calls matters.
    filled.m_playerViewData = std::make_shared<const PlayerViewData>(m_skins);
    filled.Fill();
    filled.FillNames();
    std::vector<RewardItemData> skinRows;
    for (const RewardItemData& item : m_rewards.m_items) {
        // Coin rows may stand anywhere and need a positive amount. The other rows are collected in
        // file order and must match the generated ones one by one, so a new head, body or legs
        // entry needs its reward row at the same position among the skin rows.
        if (item.m_rewardType == RewardType::Coin) {
            EXPECT_GT(item.m_amount, 0);
        } else {
            skinRows.push_back(item);
        }
    }
    // Equal sizes are required before the loop indexes both lists with the same i.
    ASSERT_EQ(skinRows.size(), filled.m_items.size()) << "the skin rows are what Fill makes from the skins";
    for (std::size_t i = 0; i < skinRows.size(); ++i) {
        EXPECT_EQ(skinRows[i].m_rewardType, filled.m_items[i].m_rewardType);
        EXPECT_EQ(skinRows[i].m_id, filled.m_items[i].m_id);
        EXPECT_EQ(skinRows[i].m_amount, 1);
        EXPECT_EQ(skinRows[i].m_nameKey, filled.m_items[i].m_nameKey);
    }
}

TEST_F(AuthoredCatalogues, ShopItemsHaveIdsPricesAndKeys) {
    ASSERT_FALSE(m_shop.m_items.empty());
    std::set<std::string> ids;
    for (const ShopItemData& item : m_shop.m_items) {
        EXPECT_TRUE(ids.insert(item.m_id).second) << item.m_id;
        // Unlike the first skin of a part, a shop item may not be free.
        EXPECT_GT(item.m_price, 0);
        EXPECT_FALSE(item.m_nameKey.empty());
        EXPECT_FALSE(item.m_descriptionKey.empty());
    }
}

TEST(RewardViewData, TypeKeysNameEachTypeAndNoneIsAnError) {
    // Four different keys, so that a mix-up between two types would show.
    RewardViewData rewards;
    rewards.m_coinNameKey = "c";
    rewards.m_headNameKey = "h";
    rewards.m_bodyNameKey = "b";
    rewards.m_legsNameKey = "l";
    EXPECT_EQ(rewards.GetTypeKey(RewardType::Coin), "c");
    EXPECT_EQ(rewards.GetTypeKey(RewardType::Head), "h");
    EXPECT_EQ(rewards.GetTypeKey(RewardType::Body), "b");
    EXPECT_EQ(rewards.GetTypeKey(RewardType::Legs), "l");
    // Opened only now, so the captured error can come only from the call with None.
    engine::CaptureLogSink::Scope capture;
    EXPECT_EQ(rewards.GetTypeKey(RewardType::None), "");
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "RewardViewData::GetTypeKey"));
}

TEST(RewardViewData, AuthoringFillsRowsPerPartAndRenamesTheirKeys) {
    auto skins = std::make_shared<PlayerViewData>();
    // One head, two bodies and one pair of legs give four rows: h1, b1, b2, l1 at indexes 0 to 3.
    // The trail adds no row, and the coin row set below is cleared, otherwise there would be six.
    skins->m_heads = {{"h1", 0}};
    skins->m_bodies = {{"b1", 0}, {"b2", 5}};
    skins->m_legs = {{"l1", 0}};
    skins->m_trails = {{"t1", 0, "T"}};
    RewardViewData rewards;
    rewards.m_items = {{RewardType::Coin, "coin_25", "icon", 25, "k"}};
    rewards.m_playerViewData = skins;
    rewards.Fill();
    ASSERT_EQ(rewards.m_items.size(), 4u) << "Fill clears the list and leaves trails out";
    EXPECT_EQ(rewards.m_items[1].m_rewardType, RewardType::Body);
    EXPECT_EQ(rewards.m_items[2].m_id, "b2");
    EXPECT_EQ(rewards.m_items[3].m_nameKey, "ui.dialog.chest.reward.l1");
    // Fill writes keys with "reward" and FillNames rewrites them with "rewards". The second call
    // checks that rewriting an already renamed key changes nothing.
    rewards.FillNames();
    EXPECT_EQ(rewards.m_items[3].m_nameKey, "ui.dialog.chest.rewards.l1");
    rewards.FillNames();
    EXPECT_EQ(rewards.m_items[3].m_nameKey, "ui.dialog.chest.rewards.l1");
}

TEST(LevelViewData, FillLevelsNamesScenesByIndex) {
    LevelViewData levels;
    // The old row with id 7 must not survive: three levels are asked for, and the last one gets id
    // 2 and scene "L2", both taken from its index.
    levels.m_items = {{7, std::nullopt, "old"}};
    levels.FillLevels(3);
    ASSERT_EQ(levels.m_items.size(), 3u);
    EXPECT_EQ(levels.m_items[2].m_id, 2);
    EXPECT_EQ(levels.m_items[2].m_mapSceneName, "L2");
}

} // namespace
