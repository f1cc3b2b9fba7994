/*
 * Checks that hinges hold bodies together at their anchors while gravity swings them, and that
 * limits and a motor control the angle. The boxes are 2 units long with the anchor at their left
 * end, so a joint's place in the world can be worked out from the box's transform.
 */
#include "PhysicsTest.hpp"

#include "engine/physics/HingeJoint2D.hpp"

#include <cmath>

namespace physics_test {
namespace {

class HingeJoint2DTest : public PhysicsTest {};

TEST_F(HingeJoint2DTest, KeepsTwoBodiesConnectedAtTheirAnchorsWhileTheySwing) {
    // A two-link pendulum: the first link hangs from the world at (0, 0), the second from the first.
    GameObject& first = Box("First", {1.0f, 0.0f}, {2.0f, 0.2f});
    auto& pivot = first.AddComponent<engine::HingeJoint2D>();
    pivot.setAnchor({-1.0f, 0.0f});
    GameObject& second = Box("Second", {3.0f, 0.0f}, {2.0f, 0.2f});
    auto& elbow = second.AddComponent<engine::HingeJoint2D>();
    elbow.setConnectedBody(&Body(first));
    elbow.setAnchor({-1.0f, 0.0f});
    // The joint lies at x = 3 - 1 = 2 in the world, which is 1 to the right of the first link's
    // centre at x = 1.
    EXPECT_EQ(elbow.connectedAnchor(), Vector2(1.0f, 0.0f)) << "computed from the start pose";

    float lowest = 0.0f;
    for (int step = 0; step < 150; ++step) {
        Steps(1);
        const Vector2 pivotPoint = first.transform().TransformPoint({-1.0f, 0.0f});
        const Vector2 firstEnd = first.transform().TransformPoint({1.0f, 0.0f});
        const Vector2 secondStart = second.transform().TransformPoint({-1.0f, 0.0f});
        // Checked after each step, so links that part for a moment in mid-swing fail too.
        ASSERT_LT(pivotPoint.magnitude(), 0.02f) << "step " << step;
        ASSERT_LT(Vector2::Distance(firstEnd, secondStart), 0.02f) << "step " << step;
        lowest = std::min(lowest, second.transform().position().y);
    }
    // Hanging straight down, the second link's centre would be at y = -3.
    EXPECT_LT(lowest, -2.0f) << "the pendulum swung down";
    EXPECT_NE(pivot.jointAngle(), 0.0f);
}

TEST_F(HingeJoint2DTest, LimitsStopTheTurnAndTheMotorDrivesIt) {
    GameObject& arm = Box("Arm", {1.0f, 0.0f}, {2.0f, 0.2f});
    auto& hinge = arm.AddComponent<engine::HingeJoint2D>();
    hinge.setAnchor({-1.0f, 0.0f});
    hinge.setUseLimits(true);
    hinge.setLimits({-30.0f, 30.0f});
    // The arm starts level at angle 0 and gravity turns it clockwise, towards negative angles.
    Steps(100);
    EXPECT_NEAR(hinge.jointAngle(), -30.0f, 1.0f) << "hangs at the lower limit";

    hinge.setUseMotor(true);
    hinge.setMotor({90.0f, 10000.0f});
    Steps(100);
    EXPECT_NEAR(hinge.jointAngle(), 30.0f, 1.0f) << "driven up to the upper limit";
}

} // namespace
} // namespace physics_test
