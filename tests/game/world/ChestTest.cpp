// What a chest pays: a row the player does not own yet, coin rows always eligible, and a fixed
// purse of coins when the reward table leaves nothing to pay.

#include "game/world/collectibles/Chest.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const std::vector<RewardItemData> ROWS = {
    {RewardType::Head, "cap", "icons/cap", 1, "reward.cap"},
    {RewardType::Body, "tuxedo", "icons/tuxedo", 1, "reward.tuxedo"},
    {RewardType::Legs, "boots", "icons/boots", 1, "reward.boots"},
    {RewardType::Coin, "coin_25", "icons/coin", 25, "reward.coin_25"},
};

// The ids a hundred draws give.
std::set<std::string> Drawn(const std::vector<RewardItemData>& rows, const UnlockedSkin& owned) {
    std::set<std::string> ids;
    for (int draw = 0; draw < 100; ++draw) {
        ids.insert(Chest::RollFrom(rows, owned).m_id);
    }
    return ids;
}

TEST(Chest, DrawsOnlyRowsThePlayerDoesNotOwnAndCoinRowsStayEligible) {
    EXPECT_EQ(Drawn(ROWS, {}), (std::set<std::string>{"cap", "tuxedo", "boots", "coin_25"}));
    const UnlockedSkin some{{"cap"}, {}, {}, {"boots"}};
    EXPECT_EQ(Drawn(ROWS, some), (std::set<std::string>{"tuxedo", "coin_25"})) << "a trail counts as owned too";
    const UnlockedSkin all{{"cap"}, {"tuxedo"}, {"boots"}, {}};
    EXPECT_EQ(Drawn(ROWS, all), (std::set<std::string>{"coin_25"}));
}

TEST(Chest, PaysTenCoinsWhenTheTableLeavesNothingToPay) {
    const std::vector<RewardItemData> skinsOnly(ROWS.begin(), ROWS.end() - 1);
    const UnlockedSkin all{{"cap"}, {"tuxedo"}, {"boots"}, {}};
    for (const auto& rows : {skinsOnly, std::vector<RewardItemData>{}}) {
        const RewardItemData paid = Chest::RollFrom(rows, all);
        EXPECT_EQ(paid.m_rewardType, RewardType::Coin);
        EXPECT_EQ(paid.m_amount, Chest::FALLBACK_COINS);
        EXPECT_EQ(Chest::FALLBACK_COINS, 10);
    }
}

} // namespace
