/*
 * Checks what items do when they are thrown, put down, used or left to explode. A test lets a
 * carrier take an item made at its carry point, then presses or uses the hands and runs frames.
 * Results come from the stage's event list, from the item's state and from the velocity caught at
 * the moment of release. Timed cases count frames of 0.02 seconds.
 */
#include "CarrierStage.hpp"

#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/effects/Root.hpp"
#include "game/enemies/ais/StaticOneShotAI.hpp"
#include "game/enemies/detectors/DetectorBase.hpp"
#include "game/world/items/BombFuse.hpp"
#include "game/world/items/BombItem.hpp"
#include "game/world/items/MineItem.hpp"
#include "game/world/items/ThrowableItem.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

using engine::Vector2;

class Items : public ::testing::Test {
protected:
    // The item's velocity at the moment the hands let go of it, on the host's client.
    void WatchRelease(Hands& hands, ItemBase& item) {
        // The velocity is read inside the callback, before later frames can change it. The item is
        // held by reference and must live as long as the subscription; a second call replaces the
        // first watch.
        m_released = hands.OnHandsChanged.Add([this, &item](bool hasItem) {
            if (!hasItem) {
                releasedWith = item.Rb2D()->velocity();
            }
        });
    }
    // A carrier with the item of that template in its hands.
    template <class T> T& Carried(Hands& hands, std::string_view templateName) {
        stage.RunFrames(2); // the carry point finds its bone
        T& item = stage.Item<T>(templateName, CarrierStage::CarryPoint(hands));
        stage.Press(hands);
        EXPECT_EQ(hands.Item(), &item);
        return item;
    }

    CarrierStage stage;
    // Empty until a release is seen, so tests assert it before they read it.
    std::optional<Vector2> releasedWith;

private:
    // Declared last and so destroyed first, before the stage and the value its callback writes.
    engine::Subscription m_released;
};

TEST_F(Items, AThrowLeavesTheWayTheCarrierFacesWithTheThrowVelocityNotTheCarriers) {
    Hands& hands = stage.Carrier("Runner", {0.0f, 1.0f}, -1);
    ThrowableItem& ball = Carried<ThrowableItem>(hands, BALL_TEMPLATE);
    ball.m_throwVelocity = {6.0f, 3.0f};
    // Added to the mirrored throw, this would give -10 across; the expected -6 shows it is left
    // out.
    hands.GetComponent<engine::Rigidbody2D>()->setVelocity({-4.0f, 0.0f});
    WatchRelease(hands, ball);
    stage.Use(hands);
    ASSERT_TRUE(releasedWith);
    EXPECT_EQ(*releasedWith, Vector2(-6.0f, 3.0f));
    // The throw event carries no object name, so the stage writes it with a trailing space.
    EXPECT_EQ(stage.events, (std::vector<std::string>{"take Ball", "use Ball", "throw ", "put Ball"}))
        << "the throw's call comes before the put";
    EXPECT_FALSE(ball.IsTaken());
    EXPECT_TRUE(ball.Rb2D()->simulated());
    EXPECT_EQ(ball.transform().parent(), nullptr);
}

TEST_F(Items, AnItemPutDownKeepsTheCarriersMotion) {
    Hands& hands = stage.Carrier("Faller", {0.0f, 1.0f});
    ItemBase& crate = Carried<ItemBase>(hands, CRATE_TEMPLATE);
    // Neither part is zero, so a release that lost either of them would fail.
    hands.GetComponent<engine::Rigidbody2D>()->setVelocity({2.0f, -5.0f});
    WatchRelease(hands, crate);
    stage.Press(hands);
    ASSERT_TRUE(releasedWith);
    EXPECT_NEAR(releasedWith->x, 2.0f, 1e-4f);
    EXPECT_NEAR(releasedWith->y, -5.0f, 1e-4f);
}

TEST_F(Items, UsingAUsableCrateDoesNothingAndItStaysInTheHands) {
    Hands& hands = stage.Carrier("Carrier", {0.0f, 1.0f});
    ItemBase& crate = Carried<ItemBase>(hands, CRATE_TEMPLATE);
    crate.m_itemType = ItemType::Usable;
    stage.Use(hands, 5);
    // No put follows the use, unlike with a thrown ball.
    EXPECT_EQ(stage.events, (std::vector<std::string>{"take Crate", "use Crate"}));
    EXPECT_EQ(hands.Item(), &crate);
    EXPECT_TRUE(crate.IsTaken());
}

TEST_F(Items, AMinePickedUpBeforeItsBlastIsDefusedAndStaysFriendly) {
    Hands& hands = stage.Carrier("Sapper", {0.0f, 1.0f});
    stage.RunFrames(2);
    MineItem& mine = stage.Item<MineItem>(MINE_TEMPLATE, CarrierStage::CarryPoint(hands));
    stage.RunFrames(10); // the mine sees the carrier: a second to its blast
    ASSERT_TRUE(mine.GetComponent<StaticOneShotAI>()->IsActivated());
    stage.Press(hands);
    EXPECT_TRUE(mine.IsFriendly());
    // The mask holds the enemy layer alone, so a carrier on the player layer no longer sets the
    // mine off.
    EXPECT_EQ(mine.GetComponent<DetectorBase>()->m_targetMask, 1 << ENEMY_LAYER);
    EXPECT_EQ(mine.GetComponent<engine::SpriteRenderer>()->sprite()->name(), "world/mine_friendly");
    // Tells whether the mine still exists; it is asserted before the plain reference is used
    // again.
    const engine::Ref<MineItem> kept(mine);
    stage.Press(hands);
    // 100 frames are 2 seconds, twice the time the blast would have needed.
    stage.RunFrames(100);
    EXPECT_EQ(std::count(stage.events.begin(), stage.events.end(), "explosion"), 0);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(mine.IsFriendly()) << "nothing turns it back";
    EXPECT_TRUE(mine.gameObject().activeSelf());
}

TEST_F(Items, AThrownBombBurnsAndBlowsUpAfterItsDelayLeavingTheBlastBehind) {
    Hands& hands = stage.Carrier("Bomber", {0.0f, 1.0f});
    BombItem& bomb = Carried<BombItem>(hands, BOMB_TEMPLATE);
    // Goes empty when the bomb is destroyed, after which the plain reference must not be used.
    const engine::Ref<engine::GameObject> object(bomb.gameObject());
    stage.Use(hands);
    EXPECT_TRUE(bomb.GetComponent<BombFuse>()->IsBurning());
    stage.RunFrames(90); // 1.86 s after the throw
    EXPECT_EQ(std::count(stage.events.begin(), stage.events.end(), "explosion"), 0);
    // These frames bring the time to 2.26 s after the throw, so the blast falls between 1.86 s and
    // there.
    stage.RunFrames(20);
    EXPECT_EQ(std::count(stage.events.begin(), stage.events.end(), "explosion"), 1);
    stage.RunFrames(10);
    EXPECT_FALSE(object) << "the bomb is gone";
    // The blast hangs under the root and not under the bomb, and so outlives it.
    engine::Transform* const blast = Root::Transform().Find("Blast");
    ASSERT_NE(blast, nullptr) << "its smoke and sparks go on under the level root";
    EXPECT_TRUE(blast->GetComponent<engine::ParticleSystem>()->isAlive());
}

} // namespace
