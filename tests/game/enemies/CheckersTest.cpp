/*
 * Checks the two ray sensors of an enemy, the one looking ahead for walls and the one looking down
 * for ground, against walls placed to hit some rays and miss others. The fixture builds the sensor
 * on an inactive body, and each test sets the ray fields, places walls and only then activates it.
 * Mirroring the body's x scale stands for the enemy turning round.
 */
#include "game/enemies/checkers/ForwardChecker.hpp"

#include "EnemyStage.hpp"

#include "game/enemies/checkers/HorizontalChecker.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

// A sensor on a weightless body at the origin; every `Detected` counted.
class Sensing : public ::testing::Test {
protected:
    // Leaves the body inactive, so the test can still set the sensor's fields before its first
    // pass. Being kinematic, the body does not fall away from the walls.
    template <class Checker> Checker& Sensor() {
        object = &EnemyStage::Body("Sensor", {0.0f, 0.0f});
        object->GetComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
        auto& checker = object->AddComponent<Checker>();
        checker.m_collisionMask = 1 << WALL_LAYER;
        m_counting = checker.Detected.Add([this] { ++detected; });
        return checker;
    }

    EnemyStage stage;
    engine::GameObject* object = nullptr;
    int detected = 0;

private:
    // Declared last and so destroyed first, while the counter its listener writes to still exists.
    engine::Subscription m_counting;
};

TEST_F(Sensing, TheWallSensorKeepsEachRayAndTheNearestHitAndTellsInEveryStepSomethingIsHit) {
    auto& sensor = Sensor<ForwardChecker>();
    sensor.m_rayLength = 2.0f;
    sensor.m_verticalSeparation = 1.0f;
    EXPECT_TRUE(sensor.All()) << "every ray reads as hit before the first pass";
    // The two walls leave a gap from y -0.3 to 0.3, through which the middle ray at y 0 passes.
    EnemyStage::Wall({0.8f, 0.3f}, {1.2f, 1.0f});   // in front of the top ray, 0.8 away
    EnemyStage::Wall({0.3f, -1.0f}, {0.6f, -0.3f}); // in front of the bottom ray, 0.3 away
    stage.Activate(*object);
    detected = 0;
    stage.RunFrames(5);
    EXPECT_TRUE(sensor.m_top);
    EXPECT_FALSE(sensor.m_center);
    EXPECT_TRUE(sensor.m_bottom);
    EXPECT_TRUE(sensor.Any());
    EXPECT_FALSE(sensor.All());
    EXPECT_NEAR(sensor.m_distance, 0.3f, 1e-4f);
    EXPECT_EQ(detected, 5) << "in every step, not only on a change";

    object->transform().setLocalScale({-1.0f, 1.0f, 1.0f});
    // One frame lets the sensor cast its rays the new way before the counter is cleared.
    stage.RunFrames(1);
    detected = 0;
    stage.RunFrames(3);
    EXPECT_FALSE(sensor.Any()) << "mirrored, it looks the other way, where there is nothing";
    EXPECT_EQ(sensor.m_distance, std::numeric_limits<float>::max());
    EXPECT_EQ(detected, 0);
}

TEST_F(Sensing, TheGroundRayAheadIsTheRightOneWhicheverWayTheEnemyFaces) {
    auto& sensor = Sensor<HorizontalChecker>();
    sensor.m_offset = {0.0f, 0.0f};
    // The floor ends at x 0.2, and its top at y -0.5 lies 0.5 below the ray starts, which is the
    // distance expected below.
    EnemyStage::Wall({-5.0f, -1.0f}, {0.2f, -0.5f}); // a ledge between the middle and the right ray
    stage.Activate(*object);
    stage.RunFrames(2);
    EXPECT_TRUE(sensor.m_left);
    EXPECT_TRUE(sensor.m_center);
    EXPECT_FALSE(sensor.m_right) << "facing the drop";
    EXPECT_NEAR(sensor.m_distance, 0.5f, 1e-4f);

    object->transform().setLocalScale({-1.0f, 1.0f, 1.0f});
    stage.RunFrames(2);
    // Left and right follow the mirrored body: its right ray now falls on the negative x side,
    // over the ledge, and its left one past the edge.
    EXPECT_TRUE(sensor.m_right) << "turned away from it, the ray ahead is over the floor";
    EXPECT_FALSE(sensor.m_left);
}

} // namespace
