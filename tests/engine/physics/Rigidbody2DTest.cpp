/*
 * Runs 2D rigid bodies through fixed steps of 0.02 s and checks that body, transform and collider
 * shape stay in agreement. Poses travel both ways: a step writes the body's pose to the transform,
 * while a pose set by game code reaches the body at the next step when set on the transform, or at
 * once when set on the body. Ray casts act as a second witness, because they see the physics
 * shapes and not the transforms. Many expected numbers are speed times step length, so a different
 * step length would break them.
 */
#include "PhysicsTest.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"

#include <limits>

namespace physics_test {
namespace {

using engine::ForceMode2D;
using engine::Physics2D;
using engine::RigidbodyType2D;

class Rigidbody2DTest : public PhysicsTest {};

TEST_F(Rigidbody2DTest, BoxFallsOntoStaticGroundAndRestsThere) {
    Floor();
    GameObject& box = Box("Box", {0.0f, 3.0f});
    // 20 steps are 0.4 s, a free fall of about 0.8 units, so the box is well below 2.5 but has not
    // yet reached its resting height of 0.5.
    Steps(20);
    EXPECT_LT(box.transform().position().y, 3.0f - 0.5f) << "the box should be falling";
    Steps(130);
    // Resting on the floor's top face (y = 0) within Box2D's contact skin.
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(Body(box).velocity().y, 0.0f, 0.01f);
    EXPECT_NEAR(box.transform().position().x, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(box.transform().position().y, Body(box).position().y);
}

TEST_F(Rigidbody2DTest, ForceActsOverOneStepAndImpulseAtOnce) {
    struct Case {
        ForceMode2D mode;
        float expectedSpeed; // mass 2, one step of 0.02 s
    };
    // An impulse changes the speed at once by 10 / 2 = 5. A force works for the length of the
    // step, which gives 10 * 0.02 / 2 = 0.1.
    for (const Case& test : {Case{ForceMode2D::Impulse, 5.0f}, Case{ForceMode2D::Force, 0.1f}}) {
        GameObject& ball = Box("Ball", {0.0f, 0.0f});
        Body(ball).setGravityScale(0.0f);
        Body(ball).setMass(2.0f);
        Body(ball).AddForce({10.0f, 0.0f}, test.mode);
        Steps(1);
        EXPECT_NEAR(Body(ball).velocity().x, test.expectedSpeed, 1e-4f);
        engine::Destroy(ball);
        // This step runs before the next ball is made at the same spot; a ball still there would
        // overlap the new one and disturb its speed.
        Steps(1);
    }
}

TEST_F(Rigidbody2DTest, TransformMovedByGameCodeTeleportsTheBodyAndKeepsItsVelocity) {
    GameObject& box = Box("Box", {0.0f, 0.0f});
    Body(box).setGravityScale(0.0f);
    Body(box).setVelocity({1.0f, 0.0f});
    Steps(1);
    box.transform().setPosition({10.0f, 5.0f});
    Steps(1);
    // The step takes over the new pose first and then moves on from it: 10 + 1 * 0.02 = 10.02.
    EXPECT_NEAR(Body(box).position().x, 10.02f, 1e-4f);
    EXPECT_NEAR(Body(box).position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(Body(box).velocity().x, 1.0f, 1e-5f);
    // The ray comes down over the box's new place, so a hit means that the shape moved along with
    // the body.
    EXPECT_TRUE(Physics2D::Raycast({10.0f, 8.0f}, Vector2::down(), 10.0f));
}

TEST_F(Rigidbody2DTest, SettingThePoseTeleportsBodyAndTransformAtOnceAndInterpolationStartsThere) {
    GameObject& box = Box("Box", {0.0f, 0.0f});
    engine::Rigidbody2D& body = Body(box);
    body.setGravityScale(0.0f);
    body.setVelocity({10.0f, 0.0f});
    body.setInterpolation(engine::RigidbodyInterpolation2D::Interpolate);
    m_engine.RunFrame(0.02f);
    // Both setters act without a step, as the checks below demand. The rotation does not turn the
    // velocity, which stays along x.
    body.setPosition({-5.0f, 3.0f});
    body.setRotation(90.0f);
    EXPECT_EQ(body.position(), Vector2(-5.0f, 3.0f)) << "before any step";
    EXPECT_NEAR(body.rotation(), 90.0f, 1e-4f);
    EXPECT_EQ(Vector2(box.transform().position()), Vector2(-5.0f, 3.0f));
    m_engine.RunFrame(0.01f); // no step: nothing to blend from but the new pose
    EXPECT_NEAR(box.transform().position().x, -5.0f, 1e-4f);
    m_engine.RunFrame(0.01f); // one step on from there
    // The two frames of 0.01 s add up to one step: -5 + 10 * 0.02 = -4.8.
    EXPECT_NEAR(body.position().x, -4.8f, 1e-4f);
    EXPECT_NEAR(body.velocity().x, 10.0f, 1e-4f) << "a teleport keeps the velocity";
}

TEST_F(Rigidbody2DTest, KinematicBodyMovedWithMovePositionPushesABoxAhead) {
    // Without gravity neither box needs a floor, and the push is the one thing that moves the
    // crate.
    Physics2D::setGravity(Vector2::zero());
    GameObject& pusher = Box("Pusher", {0.0f, 0.0f}, {1.0f, 2.0f}, RigidbodyType2D::Kinematic);
    GameObject& crate = Box("Crate", {2.0f, 0.0f});
    engine::Rigidbody2D& kinematic = Body(pusher);
    // 0.2 units per step, 10 units per second: a plain teleport would jump into the crate.
    pusher.AddComponent<FixedAction>(
        [&kinematic] { kinematic.MovePosition(kinematic.position() + Vector2(0.2f, 0.0f)); });
    for (int step = 0; step < 60; ++step) {
        Steps(1);
        const float gap = crate.transform().position().x - pusher.transform().position().x;
        // Both boxes are 1 wide, so centres 1 apart mean they touch; 0.05 allows for a slight
        // overlap in the contact. Checking after each step catches a passing overlap that the end
        // positions would hide.
        ASSERT_GT(gap, 1.0f - 0.05f) << "the crate overlapped the pusher at step " << step;
    }
    // 60 steps of 0.2 units make 12.
    EXPECT_NEAR(pusher.transform().position().x, 12.0f, 1e-3f);
    EXPECT_EQ(kinematic.velocity(), Vector2::zero()) << "the move's velocity lasts one step only";
}

TEST_F(Rigidbody2DTest, InterpolatedTransformTrailsTheBodyBetweenSteps) {
    GameObject& box = Box("Box", {0.0f, 0.0f});
    engine::Rigidbody2D& body = Body(box);
    body.setGravityScale(0.0f);
    body.setVelocity({10.0f, 0.0f});
    body.setInterpolation(engine::RigidbodyInterpolation2D::Interpolate);
    m_engine.RunFrame(0.02f); // one step: the body reaches 0.2, the transform shows the step's start
    EXPECT_NEAR(body.position().x, 0.2f, 1e-4f);
    EXPECT_NEAR(box.transform().position().x, 0.0f, 1e-4f);
    m_engine.RunFrame(0.01f); // no step: half way between the last two poses
    EXPECT_NEAR(box.transform().position().x, 0.1f, 1e-4f);
    // The run now totals 0.02 + 0.01 + 0.98 = 1.01 s, which is 50 steps and half a step left over.
    // The body is at 50 * 0.2 = 10 and the transform half way between 9.8 and 10.
    for (int frame = 0; frame < 98; ++frame) {
        m_engine.RunFrame(0.01f);
    }
    // The body's own writes never count as teleports, so it keeps flying freely.
    EXPECT_NEAR(body.position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(box.transform().position().x, 9.9f, 1e-3f);
}

TEST_F(Rigidbody2DTest, ChildCollidersBecomeShapesOfTheAncestorBodyAtTheirOffset) {
    GameObject& root = GameObject::Create("Root");
    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.setGravityScale(0.0f);
    GameObject& child = GameObject::Create("Child", &root.transform());
    child.transform().setLocalPosition({2.0f, 0.0f});
    auto& collider = child.AddComponent<engine::BoxCollider2D>();
    // The link to the ancestor's body must hold before any step has run.
    EXPECT_EQ(collider.attachedRigidbody(), &body);

    body.setVelocity({1.0f, 0.0f});
    Steps(50); // one second
    // The root has moved 1 unit and the child keeps its offset of 2, so it is at 3.
    EXPECT_NEAR(child.transform().position().x, 3.0f, 1e-3f);
    const auto hit = Physics2D::Raycast({3.0f, 5.0f}, Vector2::down());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.get(), &collider);
    EXPECT_EQ(hit.rigidbody.get(), &body);
    // The hit reports the body's transform, not that of the child which carries the collider.
    EXPECT_EQ(hit.transform.get(), &root.transform());

    // Without the body the collider stays where it is as a static collider.
    engine::Destroy(body);
    Steps(1);
    EXPECT_EQ(collider.attachedRigidbody(), nullptr);
    EXPECT_TRUE(Physics2D::Raycast({3.0f, 5.0f}, Vector2::down()));
}

TEST_F(Rigidbody2DTest, StaticColliderFollowsItsTransformAndScale) {
    GameObject& wall = Box("Wall", {0.0f, 0.0f}, Vector2::one(), std::nullopt);
    const auto hitsAt = [](float x) {
        return static_cast<bool>(Physics2D::Raycast({x, 5.0f}, Vector2::down(), 10.0f));
    };
    wall.transform().setLocalScale({3.0f, 1.0f, 1.0f});
    Steps(1);
    // 1.2 is outside the unscaled half width of 0.5 but inside the scaled one of 1.5.
    EXPECT_TRUE(hitsAt(1.2f)) << "a scale of 3 widens the box to 3 units";
    wall.transform().setPosition({5.0f, 0.0f});
    Steps(1);
    EXPECT_FALSE(hitsAt(1.2f));
    // Centred on 5 with a width of 3, the wall spans 3.5 to 6.5.
    EXPECT_TRUE(hitsAt(6.2f));
    wall.transform().setLocalScale({-1.0f, 1.0f, 1.0f});
    Steps(1);
    EXPECT_FALSE(hitsAt(6.2f)) << "a mirrored scale keeps the size";
    // At a scale of -1 the wall spans 4.5 to 5.5, so 5.4 is still inside.
    EXPECT_TRUE(hitsAt(5.4f));
}

TEST_F(Rigidbody2DTest, BodyThatIsNotSimulatedStaysPutAndIsNotFound) {
    GameObject& box = Box("Box", {0.0f, 2.0f});
    Body(box).setSimulated(false);
    Steps(10);
    EXPECT_FLOAT_EQ(box.transform().position().y, 2.0f);
    EXPECT_FALSE(Physics2D::Raycast({0.0f, 5.0f}, Vector2::down()));
    Body(box).setSimulated(true);
    Steps(10);
    EXPECT_LT(box.transform().position().y, 2.0f);
    EXPECT_TRUE(Physics2D::Raycast({0.0f, 5.0f}, Vector2::down()));
}

TEST_F(Rigidbody2DTest, NonFiniteValuesAreRefusedWithAnErrorAndTheWorldGoesOn) {
    // The capture has to be in place before the first bad value, or the count below would miss
    // errors.
    const engine::CaptureLogSink::Scope capture;
    constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
    Floor();
    GameObject& box = Box("Box", {0.0f, 2.0f});
    Body(box).setVelocity({NOT_A_NUMBER, 0.0f});
    Body(box).AddForce({0.0f, NOT_A_NUMBER}, ForceMode2D::Impulse);
    Body(box).MovePosition({NOT_A_NUMBER, 1.0f});
    GameObject& teleported = Box("Teleported", {5.0f, 2.0f});
    // This single move accounts for two of the errors counted below, one for the body and one for
    // its shape.
    teleported.transform().setPosition({NOT_A_NUMBER, 2.0f});
    GameObject::Create("BadEdge").AddComponent<engine::EdgeCollider2D>().setPoints(
        {{0.0f, 0.0f}, {NOT_A_NUMBER, 1.0f}});

    // The count that follows is exact, so a bad value may be reported once but not again on each
    // of these 100 steps.
    Steps(100);
    // Velocity, force, move, the body's teleport, the moved box's shape and the edge's shape.
    EXPECT_EQ(capture->Count(engine::LogLevel::Error, "not a finite number"), 6);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.03f) << "the box fell and landed as usual";
    EXPECT_NEAR(Body(teleported).position().x, 5.0f, 1e-4f) << "the body stayed where it was";
    EXPECT_TRUE(Physics2D::Raycast({0.0f, 5.0f}, Vector2::down()));
}

} // namespace
} // namespace physics_test
