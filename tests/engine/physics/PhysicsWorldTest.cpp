/*
 * Checks who advances the physics world and how: frames do it while automatic simulation is on,
 * and Physics2D::Simulate does it while it is off. Each mode must leave the other without effect,
 * and gravity must act at the rate that was set.
 */
#include "PhysicsTest.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/physics/Physics2D.hpp"

namespace physics_test {
namespace {

using engine::Physics2D;

class PhysicsWorldTest : public PhysicsTest {};

TEST_F(PhysicsWorldTest, WithoutAutoSimulationOnlySimulateMovesBodiesAndDeliversContacts) {
    EXPECT_TRUE(Physics2D::autoSimulation());
    EXPECT_EQ(Physics2D::gravity(), Vector2(0.0f, -9.81f));
    Floor();
    GameObject& box = Box("Box", {0.0f, 0.6f});
    std::vector<std::string> log;
    box.AddComponent<ContactLog>(log);

    Physics2D::setAutoSimulation(false);
    // These frames would let the box fall the 0.1 units to the floor if they still moved the
    // world.
    Steps(20);
    EXPECT_FLOAT_EQ(box.transform().position().y, 0.6f);
    EXPECT_TRUE(log.empty());

    int steps = 0;
    // The fall takes well under 50 steps; the bound ends the loop if no contact is ever delivered.
    while (log.empty() && steps < 50) {
        ASSERT_TRUE(Physics2D::Simulate(0.02f));
        ++steps;
    }
    EXPECT_EQ(log, std::vector<std::string>{"Box collision Floor"}) << "delivered inside Simulate";
    EXPECT_LT(box.transform().position().y, 0.6f);
}

TEST_F(PhysicsWorldTest, SimulateRefusesWhileAutoSimulatingOrWithoutAPositiveStep) {
    const engine::CaptureLogSink::Scope capture;
    GameObject& box = Box("Box", {0.0f, 1.0f});
    EXPECT_FALSE(Physics2D::Simulate(0.02f));
    Physics2D::setAutoSimulation(false);
    EXPECT_FALSE(Physics2D::Simulate(0.0f));
    EXPECT_FALSE(Physics2D::Simulate(-1.0f));
    // None of the refused calls may have moved the body.
    EXPECT_FLOAT_EQ(Body(box).position().y, 1.0f);
    EXPECT_EQ(
        capture->Count(engine::LogLevel::Warning, "Simulate is ignored while automatic simulation is on"), 1);
    EXPECT_EQ(capture->Count(engine::LogLevel::Error, "needs a positive step"), 2);
}

TEST_F(PhysicsWorldTest, GravityCanBeChanged) {
    Physics2D::setGravity({0.0f, 10.0f});
    GameObject& box = Box("Box", {0.0f, 0.0f});
    Steps(50);
    // 50 steps of 0.02 s make one second, so the speed equals the gravity.
    EXPECT_NEAR(Body(box).velocity().y, 10.0f, 1e-3f);
}

} // namespace
} // namespace physics_test
