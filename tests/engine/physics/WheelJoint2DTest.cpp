#include "PhysicsTest.hpp"

#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/WheelJoint2D.hpp"

namespace physics_test {
namespace {

class WheelJoint2DTest : public PhysicsTest {};

TEST_F(WheelJoint2DTest, WheelHangsOnItsSpringAndMovesOnlyAlongTheAxis) {
    GameObject& chassis = Box("Chassis", {0.0f, 0.0f}, {2.0f, 0.5f}, engine::RigidbodyType2D::Kinematic);
    GameObject& wheelObject = GameObject::Create("Wheel");
    wheelObject.transform().setPosition({0.0f, -1.0f});
    auto& wheelBody = wheelObject.AddComponent<engine::Rigidbody2D>();
    wheelObject.AddComponent<engine::CircleCollider2D>().setRadius(0.3f);
    auto& joint = chassis.AddComponent<engine::WheelJoint2D>();
    joint.setConnectedBody(&wheelBody);
    joint.setAnchor({0.0f, -1.0f});
    joint.setSuspension({1.0f, 4.0f, 90.0f});
    wheelBody.setVelocity({3.0f, 0.0f}); // across the axis: the joint must cancel it

    Steps(150);
    const float omega = 2.0f * 3.14159265f * 4.0f;
    // The spring sags by g / omega^2 below the anchor, along the vertical axis only.
    EXPECT_NEAR(wheelObject.transform().position().y, -1.0f - 9.81f / (omega * omega), 0.005f);
    EXPECT_NEAR(wheelObject.transform().position().x, 0.0f, 0.01f);
    EXPECT_NEAR(joint.jointTranslation(), -9.81f / (omega * omega), 0.005f);
}

} // namespace
} // namespace physics_test
