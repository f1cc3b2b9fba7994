/*
 * Gives the saved balance 40 coins before a coin counter starts and takes 15 away afterwards: the
 * text must read 40, then 25 without another frame.
 */
#include "game/ui/hud/CoinUpdater.hpp"
#include "engine/ui/Text.hpp"

#include "HudFixture.hpp"

namespace {

using CoinUpdaterTest = HudFixture;

TEST_F(CoinUpdaterTest, ShowsTheSavedBalanceAndEveryChangeOfIt) {
    Context::Data().AddCoins(40);
    engine::GameObject& counter = Widget("Coins", {}).gameObject();
    auto& text = counter.AddComponent<engine::ui::Text>();
    counter.AddComponent<CoinUpdater>();
    Frame();
    EXPECT_EQ(text.text(), "40");
    Context::Data().AddCoins(-15);
    EXPECT_EQ(text.text(), "25");
}

} // namespace
