#include "game/enemies/hazards/HomingMissile.hpp"

#include "EnemyStage.hpp"

#include "game/world/health/DamageDealer.hpp"

#include <gtest/gtest.h>

namespace {

// A weightless missile at the origin pointing up, with an eye of radius `eyeRadius` and a dealer.
HomingMissile& Missile(EnemyStage& stage, float eyeRadius) {
    engine::GameObject& object = EnemyStage::Body("Missile", {0.0f, 0.0f});
    object.GetComponent<engine::Rigidbody2D>()->setGravityScale(0.0f);
    auto& eye = object.AddComponent<CircleDetector>();
    eye.m_radius = eyeRadius;
    eye.m_targetMask = 1 << TARGET_LAYER;
    eye.m_tickRate = 1;
    object.AddComponent<DamageDealer>();
    auto& missile = object.AddComponent<HomingMissile>();
    missile.m_explosionMask = 1 << TARGET_LAYER;
    stage.Activate(object);
    return missile;
}

TEST(HomingMissile, TurnsItsNoseTowardsItsTargetAndFliesAlongIt) {
    struct Case {
        const char* what;
        engine::Vector2 target;
        int turn; // sign of the angular velocity: negative is clockwise
    };
    for (const Case& c : {Case{"straight ahead", {0.0f, 8.0f}, 0}, Case{"ahead to the right", {6.0f, 6.0f}, -1},
                          Case{"to the left", {-6.0f, 0.0f}, 1}}) {
        SCOPED_TRACE(c.what);
        EnemyStage stage;
        engine::GameObject& target = stage.Target("Player", c.target);
        HomingMissile& missile = Missile(stage, 0.0f);
        missile.setTarget(&target.transform());
        stage.RunFrame();
        const auto* const body = missile.GetComponent<engine::Rigidbody2D>();
        const float spin = body->angularVelocity();
        EXPECT_EQ(spin > 1e-3f ? 1 : spin < -1e-3f ? -1 : 0, c.turn) << spin;
        if (c.turn == 0) {
            EXPECT_NEAR(body->velocity().x, 0.0f, 1e-4f);
            EXPECT_NEAR(body->velocity().y, 5.0f, 1e-4f);
        }
    }
}

// A target in view from the launch is announced once, before the missile is armed, and never
// again: the missile does not go off at it and blows up by itself after 5 s.
TEST(HomingMissile, ATargetSeenBeforeItIsArmedDoesNotSetItOffItBlowsUpByItselfAfterFiveSeconds) {
    EnemyStage stage;
    engine::GameObject& player = stage.Target("Player", {1.0f, 0.0f});
    HomingMissile& missile = Missile(stage, 2.0f);
    const std::uint32_t netId = missile.netId();
    stage.RunFrames(240); // 4.84 s after launch
    ASSERT_NE(engine::NetworkServer::Get().FindSpawned(netId), nullptr);
    EXPECT_TRUE(missile.IsCombat());
    EXPECT_EQ(player.GetComponent<Health>()->Value(), 5);
    stage.RunFrames(20);
    EXPECT_EQ(engine::NetworkServer::Get().FindSpawned(netId), nullptr);
    EXPECT_LT(player.GetComponent<Health>()->Value(), 5) << "the blast hurt the player beside it";
}

TEST(HomingMissile, ATargetComingIntoViewOnceItIsArmedSetsItOff) {
    EnemyStage stage;
    HomingMissile& missile = Missile(stage, 2.0f);
    const std::uint32_t netId = missile.netId();
    stage.RunFrames(15);
    stage.Target("Player", {1.0f, 0.0f});
    stage.RunFrames(3);
    EXPECT_EQ(engine::NetworkServer::Get().FindSpawned(netId), nullptr);
}

} // namespace
