/*
 * Checks two kinds of motion: walking along a floor and being lifted off the ground. Each has a
 * fixture whose constructor builds the floor and the body and activates it, so a test starts from
 * a known state. The tests then change scale, position or velocity, run frames or apply one push,
 * and read the result from the rigid body.
 */
#include "game/enemies/movements/BasicMovement.hpp"

#include "EnemyStage.hpp"

#include "game/core/utils/Rigidbody2DExtensions.hpp"
#include "game/enemies/checkers/HorizontalChecker.hpp"
#include "game/enemies/movements/GravityPillow.hpp"

#include <gtest/gtest.h>

namespace {

// A frictionless body on a long floor walking at 2 units a second.
class Walking : public ::testing::Test {
protected:
    Walking() {
        EnemyStage::Wall({-50.0f, -1.0f}, {50.0f, 0.0f});
        object = &EnemyStage::Body("Walker", {0.0f, 0.3f});
        body = object->GetComponent<engine::Rigidbody2D>();
        movement = &object->AddComponent<BasicMovement>();
        movement->m_speed = 2.0f;
        stage.Activate(*object);
        movement->Move();
    }

    float VelocityX() const { return Rigidbody2DExtensions::GetVelocityX(*body); }

    // Constructed before the constructor body puts anything on it, and destroyed after the
    // pointers below, which own nothing.
    EnemyStage stage;
    engine::GameObject* object = nullptr;
    engine::Rigidbody2D* body = nullptr;
    BasicMovement* movement = nullptr;
};

TEST_F(Walking, WalksTheWayItFacesAtItsSpeedTimesItsScaleAndGlidesOnWhenStopped) {
    struct Case {
        const char* what;
        float scaleX;
        float velocity;
    };
    // One body goes through the cases in order, so each starts from the velocity the last one
    // reached. The expected value is the speed of 2 times the scale, for example 2 * -1 = -2.
    const Case cases[] = {
        {"facing right", 1.0f, 2.0f},
        {"mirrored", -1.0f, -2.0f},
        {"twice as large", 2.0f, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        object->transform().setLocalScale({c.scaleX, 1.0f, 1.0f});
        stage.RunFrames(60);
        EXPECT_NEAR(VelocityX(), c.velocity, 0.01f);
    }
    movement->Stop();
    // Taken before another frame runs, so the comparison below shows whether anything slowed the
    // body afterwards.
    const float gliding = VelocityX();
    stage.RunFrames(20);
    EXPECT_FLOAT_EQ(VelocityX(), gliding) << "stopping leaves the velocity to physics";
}

TEST_F(Walking, EasesTowardsTheSpeedOverItsAccelerationTime) {
    object->transform().setLocalScale({-1.0f, 1.0f, 1.0f});
    stage.RunFrames(1);
    EXPECT_LT(VelocityX(), 0.0f);
    EXPECT_GT(VelocityX(), -1.0f) << "not at once";
    stage.RunFrames(25);
    EXPECT_NEAR(VelocityX(), -2.0f, 0.05f) << "about twice the 0.15 s smooth time later";
}

// A weightless body whose ground sensor reaches 2 units down, 1 unit above a floor, with a pillow
// of strength 4.
class Hovering : public ::testing::Test {
protected:
    Hovering() {
        EnemyStage::Wall({-5.0f, -2.0f}, {5.0f, -1.0f});
        object = &EnemyStage::Body("Hover", {0.0f, 0.0f});
        body = object->GetComponent<engine::Rigidbody2D>();
        body->setGravityScale(0.0f);
        auto& ground = object->AddComponent<HorizontalChecker>();
        ground.m_offset = {0.0f, 0.0f};
        ground.m_rayLength = 2.0f;
        ground.m_horizontalSeparation = 0.5f;
        ground.m_collisionMask = 1 << WALL_LAYER;
        pillow = &object->AddComponent<GravityPillow>();
        pillow->m_repulsion = 4.0f;
        // Disabled so that running frames does not lift the body; a test calls ApplyRepusion
        // itself and measures a single push.
        pillow->setEnabled(false);
        stage.Activate(*object);
        // Puts the body back at a known place and at rest after activation; the frame that follows
        // lets the checker measure the ground from there.
        body->setPosition({0.0f, 0.0f});
        body->setVelocity({});
        stage.RunFrames(1);
    }

    EnemyStage stage;
    engine::GameObject* object = nullptr;
    engine::Rigidbody2D* body = nullptr;
    GravityPillow* pillow = nullptr;
};

TEST_F(Hovering, GroundAtHalfTheRaysLengthLiftsWithHalfTheStrengthAndTheClimbIsDamped) {
    ASSERT_NEAR(object->GetComponent<HorizontalChecker>()->m_distance, 1.0f, 1e-4f);
    pillow->ApplyRepusion();
    // The floor is 1 unit away on a ray of 2, a factor of 0.5. Times the strength of 4 that gives
    // 2, which is divided by the mass and then reduced by the damping.
    EXPECT_NEAR(body->velocity().y, 0.5f * 4.0f / body->mass() * (1.0f - GravityPillow::VERTICAL_DAMPING), 1e-4f);
}

TEST_F(Hovering, NoGroundInReachOrADisabledPillowLiftsNothing) {
    // Transform and body are both moved so that they agree, and the frames below refresh the
    // measured distance before the push is tried.
    object->transform().setPosition({0.0f, 3.0f});
    body->setPosition({0.0f, 3.0f});
    stage.RunFrames(2);
    body->setVelocity({});
    pillow->ApplyRepusion();
    EXPECT_EQ(body->velocity(), engine::Vector2()) << "the ground is 4 units down";

    object->transform().setPosition({0.0f, 0.0f});
    body->setPosition({0.0f, 0.0f});
    // With weight restored and the pillow still disabled, nothing holds the body up.
    body->setGravityScale(1.0f);
    stage.RunFrames(30);
    EXPECT_LT(body->position().y, -0.4f) << "it settles on the floor";
}

} // namespace
