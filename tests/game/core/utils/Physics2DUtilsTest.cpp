/*
 * Checks the physics helpers against a real physics world: explosion impulses, sight within a
 * cone, and access to one velocity axis at a time. The tests place small boxes, run one fixed step
 * before the helper is called, and then read velocities or the answer of the query. Gravity is
 * off, so the velocities of the boxes come from the helper alone.
 */
#include "tests/support/HeadlessEngine.hpp"

#include "game/core/utils/Physics2DUtils.hpp"
#include "game/core/utils/Ray2DUtils.hpp"
#include "game/core/utils/Rigidbody2DExtensions.hpp"

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

using engine::GameObject;
using engine::Rigidbody2D;
using engine::Vector2;

class PhysicsUtilsTest : public ::testing::Test {
protected:
    PhysicsUtilsTest() {
        engine::InstallPhysics(m_engine);
        engine::Physics2D::setGravity(Vector2::zero());
    }

    // A small box at `position`, with a rigid body of mass 2 unless `withBody` is false.
    static GameObject& Box(const std::string& name, Vector2 position, bool withBody = true) {
        GameObject& object = GameObject::Create(name);
        object.transform().setPosition(position);
        if (withBody) {
            object.AddComponent<Rigidbody2D>().setMass(2.0f);
        }
        object.AddComponent<engine::BoxCollider2D>().setSize({0.2f, 0.2f});
        return object;
    }
    // The object must have been made with a body, because the component is dereferenced without a
    // check.
    static Vector2 Velocity(const GameObject& object) {
        return object.GetComponent<Rigidbody2D>()->velocity();
    }
    // The frame lasts exactly one fixed time step, so physics advances by one step.
    void Step() { m_engine.RunFrame(engine::Time::fixedDeltaTime()); }

    HeadlessEngine m_engine;
};

TEST_F(PhysicsUtilsTest, ExplosionPushesBodiesAwayByTheirDistanceAndPassesOverBodilessColliders) {
    Box("wall", {0.5f, 0.0f}, false);
    const GameObject& near = Box("near", {1.0f, 0.0f});
    const GameObject& below = Box("below", {0.0f, -2.0f});
    const GameObject& centre = Box("centre", {0.0f, 0.0f});
    const GameObject& far = Box("far", {6.0f, 0.0f});
    Step();
    const auto found = engine::Physics2D::OverlapCircleAll(Vector2::zero(), 4.0f);
    // The wall, near, below and centre boxes; the far one, at 6 units, lies outside the radius of
    // 4.
    ASSERT_EQ(found.size(), 4u);
    ASSERT_NE(found.back()->gameObject().name(), "wall")
        << "bodies come after the wall, so going on is shown";

    Physics2DUtils::ExplosionForce({0.0f, 0.0f, 0.0f}, 10.0f, 4.0f, engine::Physics2D::AllLayers);

    // Impulses of (1 - d / 4) * 10 on bodies of mass 2.
    EXPECT_NEAR(Velocity(near).x, 7.5f / 2.0f, 1e-4f);
    EXPECT_NEAR(Velocity(near).y, 0.0f, 1e-4f);
    EXPECT_NEAR(Velocity(below).y, -5.0f / 2.0f, 1e-4f);
    EXPECT_EQ(Velocity(centre), Vector2::zero()) << "no direction at the very centre";
    EXPECT_EQ(Velocity(far), Vector2::zero());
}

TEST_F(PhysicsUtilsTest, ExplosionCountsZAndKeepsToItsLayers) {
    GameObject& shielded = Box("shielded", {1.0f, 0.0f});
    // This box is well within the radius, so the layer mask alone keeps it still.
    shielded.setLayer(engine::LayerMask::NameToLayer("Water"));
    const GameObject& raised = Box("raised", {0.0f, 1.0f});
    Step();

    // The centre sits 1 unit off the plane: the raised body is sqrt(2) away, along (0, 1, -1) / sqrt(2).
    Physics2DUtils::ExplosionForce({0.0f, 0.0f, 1.0f}, 10.0f, 4.0f, engine::LayerMask::GetMask("Default"));

    EXPECT_EQ(Velocity(shielded), Vector2::zero());
    const float d = std::numbers::sqrt2_v<float>;
    // The impulse is (1 - 1.4142 / 4) * 10 = 6.464; its y share is 6.464 / 1.4142 = 4.571, and the
    // mass halves that to about 2.286.
    EXPECT_NEAR(Velocity(raised).y, (1.0f - d / 4.0f) * 10.0f / d / 2.0f, 1e-4f);
}

TEST_F(PhysicsUtilsTest, ExplosionOfNoSizePushesNothing) {
    // The box reaches from -0.05 to 0.15 on x and so covers the centre: even a circle of radius 0
    // can touch it, and the falloff d / radius would then divide by zero.
    const GameObject& touching = Box("touching", {0.05f, 0.0f});
    Step();
    Physics2DUtils::ExplosionForce({0.0f, 0.0f, 0.0f}, 10.0f, 0.0f, engine::Physics2D::AllLayers);
    Step();
    EXPECT_EQ(Velocity(touching), Vector2::zero());
}

TEST_F(PhysicsUtilsTest, ConeRaycastSeesTargetsInsideHalfTheAngle) {
    struct Case {
        float degreesOff;
        bool seen;
    };
    // The full angle is 90 degrees, so the limit is 45 to either side. A target at exactly 45
    // counts as outside, and the sign of the offset does not matter.
    for (const Case c : {Case{44.0f, true}, Case{45.0f, false}, Case{-30.0f, true}, Case{120.0f, false}}) {
        const float radians = c.degreesOff * std::numbers::pi_v<float> / 180.0f;
        GameObject& target = Box("target", {5.0f * std::cos(radians), 5.0f * std::sin(radians)});
        Step();
        EXPECT_EQ(Ray2DUtils::ConeRaycast(Vector2::zero(), Vector2::right(), 90.0f, 10.0f,
                                          engine::Physics2D::AllLayers),
                  c.seen)
            << c.degreesOff << " degrees off";
        // Removed, with a step to carry it out, so that the next case does not see this target.
        engine::Destroy(target);
        Step();
    }
}

TEST_F(PhysicsUtilsTest, ConeRaycastNeedsSomethingInRangeOnTheMask) {
    Box("target", {5.0f, 0.0f});
    Step();
    const int all = engine::Physics2D::AllLayers;
    EXPECT_TRUE(Ray2DUtils::ConeRaycast(Vector2::zero(), Vector2::right(), 90.0f, 10.0f, all));
    // The near side of the box is at 4.9, beyond a range of 4.
    EXPECT_FALSE(Ray2DUtils::ConeRaycast(Vector2::zero(), Vector2::right(), 90.0f, 4.0f, all));
    EXPECT_FALSE(Ray2DUtils::ConeRaycast(Vector2::zero(), Vector2::right(), 90.0f, 10.0f,
                                         engine::LayerMask::GetMask("Water")));
}

TEST_F(PhysicsUtilsTest, VelocityAxesAreReadAndWrittenOneAtATime) {
    Rigidbody2D& body = *Box("body", Vector2::zero()).GetComponent<Rigidbody2D>();
    Step();
    // Two different values, so a setter that touched the other axis would be noticed.
    body.setVelocity({1.0f, 2.0f});

    Rigidbody2DExtensions::SetVelocityX(body, -3.0f);
    EXPECT_EQ(body.velocity(), Vector2(-3.0f, 2.0f));
    Rigidbody2DExtensions::SetVelocityY(body, 4.0f);
    EXPECT_EQ(body.velocity(), Vector2(-3.0f, 4.0f));
    EXPECT_EQ(Rigidbody2DExtensions::GetVelocityX(body), -3.0f);
    EXPECT_EQ(Rigidbody2DExtensions::GetVelocityY(body), 4.0f);
}

} // namespace
