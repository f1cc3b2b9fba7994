/*
 * Checks the edge collider as an open chain and as a closed loop: boxes must slide over its joints
 * and rest on either side of it, and too few points must leave nothing to hit. The tests let boxes
 * fall or slide against an edge, or cast rays at it, and compare where they end up.
 */
#include "PhysicsTest.hpp"

#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"

#include <algorithm>
#include <cmath>

namespace physics_test {
namespace {

class EdgeCollider2DTest : public PhysicsTest {
protected:
    static engine::EdgeCollider2D& Edge(std::vector<Vector2> points, bool loop = false) {
        auto& edge = GameObject::Create("Edge").AddComponent<engine::EdgeCollider2D>();
        edge.setPoints(std::move(points));
        edge.setLoop(loop);
        return edge;
    }
};

TEST_F(EdgeCollider2DTest, BoxSlidesAlongAChainFloorWithoutCatchingOnItsJoints) {
    std::vector<Vector2> floor;
    for (int x = -10; x <= 60; ++x) {
        floor.emplace_back(static_cast<float>(x), 0.0f);
    }
    // With friction off on both shapes and rotation frozen, a change of speed points to the box
    // catching on a joint.
    Edge(floor).setFriction(0.0f);
    GameObject& box = Box("Box", {-8.0f, 0.51f});
    box.GetComponent<engine::BoxCollider2D>()->setFriction(0.0f);
    Body(box).setFreezeRotation(true);
    Steps(10); // settle onto the floor
    Body(box).setVelocity({12.0f, 0.0f});
    float slowest = 12.0f;
    float largestChange = 0.0f;
    float previous = 12.0f;
    for (int step = 0; step < 150; ++step) { // 36 joints passed
        Steps(1);
        const float speed = Body(box).velocity().x;
        slowest = std::min(slowest, speed);
        largestChange = std::max(largestChange, std::fabs(speed - previous));
        previous = speed;
    }
    EXPECT_GT(slowest, 11.99f);
    EXPECT_LT(largestChange, 0.01f);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.03f);
}

TEST_F(EdgeCollider2DTest, OpenEdgeIsSolidFromBothSides) {
    Edge({{-5.0f, 0.0f}, {0.0f, 0.0f}, {5.0f, 0.0f}});
    GameObject& above = Box("Above", {0.0f, 2.0f});
    GameObject& below = Box("Below", {2.0f, -2.0f});
    // Negative gravity makes this box fall upwards, so it comes to rest under the edge with its
    // centre at y = -0.5.
    Body(below).setGravityScale(-1.0f);
    Steps(100);
    EXPECT_NEAR(above.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(below.transform().position().y, -0.5f, 0.03f);
    // x = 4 is clear of both boxes, so the ray meets the edge itself.
    const auto fromBelow = engine::Physics2D::Raycast({4.0f, -3.0f}, Vector2::up());
    ASSERT_TRUE(fromBelow);
    EXPECT_NEAR(fromBelow.point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(fromBelow.normal.y, -1.0f, 1e-4f);
}

TEST_F(EdgeCollider2DTest, LoopOutlineHoldsBodiesOnItsTopAndInsideIt) {
    // A 10 x 4 outline drawn clockwise: the winding does not matter.
    Edge({{-5.0f, 0.0f}, {-5.0f, 4.0f}, {5.0f, 4.0f}, {5.0f, 0.0f}}, true);
    GameObject& onTop = Box("OnTop", {0.0f, 6.0f});
    // Lands on the side from (5, 0) back to (-5, 0), which is there only because the loop is
    // closed.
    GameObject& inside = Box("Inside", {2.0f, 2.0f});
    Steps(100);
    EXPECT_NEAR(onTop.transform().position().y, 4.5f, 0.03f);
    EXPECT_NEAR(inside.transform().position().y, 0.5f, 0.03f);
}

TEST_F(EdgeCollider2DTest, TooFewDistinctPointsGiveNoShape) {
    // The points lie 0.001 apart and count as one, too few even for an open edge.
    auto& edge = Edge({{1.0f, 1.0f}, {1.001f, 1.0f}});
    EXPECT_FALSE(engine::Physics2D::Raycast({1.0f, 3.0f}, Vector2::down(), 5.0f));
    // Two distinct points are enough while the edge is open, and the ray finds the new shape
    // without a step in between.
    edge.setPoints({{0.0f, 0.0f}, {2.0f, 0.0f}});
    EXPECT_TRUE(engine::Physics2D::Raycast({1.0f, 3.0f}, Vector2::down(), 5.0f));
    edge.setLoop(true);
    EXPECT_FALSE(engine::Physics2D::Raycast({1.0f, 3.0f}, Vector2::down(), 5.0f))
        << "a loop needs three points";
}

} // namespace
} // namespace physics_test
