/*
 * Checks that a mine-like object fires once per activation and can be reset. The fixture joins a
 * detector, a counting weapon, the one-shot behaviour and two visual effects on one object. Tests
 * move a player in and out of the detector's radius, run frames, and compare the shot count, the
 * activated state, the colour and the sprite.
 */
#include "game/enemies/ais/StaticOneShotAI.hpp"

#include "EnemyStage.hpp"

#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/enemies/detectors/CircleDetector.hpp"
#include "game/enemies/effects/Signal.hpp"
#include "game/enemies/effects/SpriteSwitcher.hpp"

#include <gtest/gtest.h>

namespace {

// A mine's make-up with a counting weapon: a detector of radius 2, the one-shot behaviour, a signal
// on its own sprite and a sprite switcher.
class OneShot : public ::testing::Test {
protected:
    OneShot() {
        engine::GameObject& object = engine::GameObject::Create("Mine");
        // Inactive while components and settings are added, so that activation finds the object
        // complete.
        object.SetActive(false);
        object.AddComponent<engine::NetworkIdentity>();
        renderer = &object.AddComponent<engine::SpriteRenderer>();
        auto& detector = object.AddComponent<CircleDetector>();
        detector.m_radius = 2.0f;
        detector.m_targetMask = 1 << TARGET_LAYER;
        detector.m_tickRate = 1;
        weapon = &object.AddComponent<CountingWeapon>();
        // Leaves half a second between detection and shot, the gap in which a reset can cancel it.
        weapon->m_activationDelay = 0.5f;
        signal = &object.AddComponent<Signal>();
        signal->m_spriteRenderer = *renderer;
        object.AddComponent<SpriteSwitcher>().m_sprite = triggered;
        ai = &object.AddComponent<StaticOneShotAI>();
        object.SetActive(true);
        stage.Spawn(object);
    }

    // Brings the player to 1 unit, inside the radius of 2, and then out to 9. It ends with the
    // player out of view, so another call makes a new detection.
    void Visit(engine::GameObject& player) {
        player.transform().setPosition({1.0f, 0.0f});
        stage.RunFrames(3);
        player.transform().setPosition({9.0f, 0.0f});
        stage.RunFrames(3);
    }

    EnemyStage stage;
    // Loaded before the constructor body runs, which hands it to the sprite switcher.
    const std::shared_ptr<const engine::Sprite> triggered = engine::Sprite::Load("debug/circle");
    engine::SpriteRenderer* renderer = nullptr;
    CountingWeapon* weapon = nullptr;
    Signal* signal = nullptr;
    StaticOneShotAI* ai = nullptr;
};

TEST_F(OneShot, FiresOnceHoweverManyDetectionsFollowAndAgainOnlyAfterAReset) {
    engine::GameObject& player = stage.Target("Player", {9.0f, 0.0f});
    Visit(player);
    EXPECT_TRUE(ai->IsActivated());
    EXPECT_EQ(renderer->color(), signal->m_activate);
    EXPECT_EQ(renderer->sprite(), triggered);
    Visit(player);
    stage.RunFrames(60);
    EXPECT_EQ(weapon->shots, 1);

    ai->ServerReset();
    stage.RunFrames(2);
    EXPECT_FALSE(ai->IsActivated());
    EXPECT_EQ(renderer->color(), signal->m_deactivate);
    EXPECT_EQ(renderer->sprite(), triggered) << "the swapped sprite stays";
    Visit(player);
    stage.RunFrames(60);
    EXPECT_EQ(weapon->shots, 2);
}

TEST_F(OneShot, AResetWhileArmedCancelsThePendingShot) {
    engine::GameObject& player = stage.Target("Player", {1.0f, 0.0f});
    // Five frames are 0.1 s: enough to be detected, but well short of the 0.5 s delay, so the
    // reset comes before the shot.
    stage.RunFrames(5);
    EXPECT_TRUE(ai->IsActivated());
    ai->ServerReset();
    // The player stays in view all this time, so the check also covers a target that has not left
    // since the reset.
    stage.RunFrames(60);
    EXPECT_EQ(weapon->shots, 0) << "picked up in time";
    EXPECT_TRUE(weapon->IsReady());
    player.transform().setPosition({9.0f, 0.0f});
}

} // namespace
