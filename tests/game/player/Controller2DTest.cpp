#include "PhysicsStage.hpp"

#include "engine/core/CaptureLogSink.hpp"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;

// Bodies hang where they are put: each frame only runs the sensor, not the simulation.
class Controller2DFixture : public ::testing::Test {
protected:
    Controller2DFixture() { engine::Physics2D::setAutoSimulation(false); }

    static void Move(Controller2D& controller, Vector2 velocity) {
        controller.GetComponent<engine::Rigidbody2D>()->setVelocity(velocity);
    }

    PhysicsStage stage;
};

// Box2D's contact skin of 0.01 units lies around every box, so a box of size s has bounds s + 0.02;
// with a skin width of 1/16 the inset box is then s - 0.105 on each axis. The sizes are picked so
// that the inset lengths are exact in binary and halves really are halves.
constexpr float SIXTEENTH = 0.0625f;

TEST_F(Controller2DFixture, RayCountsRoundToTheNearestIntegerWithHalvesToEvenAndSpanTheInsetBox) {
    struct Case {
        Vector2 size;
        int horizontalRays;
        float horizontalSpacing;
        int verticalRays;
        float verticalSpacing;
    };
    const Case cases[] = {
        // inset 1.0 wide (4 rays, 1/3 apart), 1.125 high (4.5 -> 4 rays, 0.375 apart)
        {{1.105f, 1.23f}, 4, 0.375f, 4, 1.0f / 3.0f},
        // inset 1.375 wide (5.5 -> 6 rays, 0.275 apart), 1.0 high
        {{1.48f, 1.105f}, 4, 1.0f / 3.0f, 6, 0.275f},
        // inset 0.375 wide, the smallest supported side (1.5 -> 2 rays on the corners)
        {{0.48f, 1.105f}, 4, 1.0f / 3.0f, 2, 0.375f},
    };
    for (const Case& c : cases) {
        const Controller2D& controller = PhysicsStage::Body({0.0f, 0.0f}, c.size, SIXTEENTH);
        SCOPED_TRACE(testing::Message() << "size " << c.size.x << " x " << c.size.y);
        EXPECT_EQ(controller.horizontalRayCount(), c.horizontalRays);
        EXPECT_FLOAT_EQ(controller.horizontalRaySpacing(), c.horizontalSpacing);
        EXPECT_EQ(controller.verticalRayCount(), c.verticalRays);
        EXPECT_FLOAT_EQ(controller.verticalRaySpacing(), c.verticalSpacing);
        Destroy(controller.gameObject());
    }
}

TEST_F(Controller2DFixture, RayOriginsAreTheCornersOfTheInsetBoxAndTheOuterRaysLieOnThem) {
    Controller2D& controller = PhysicsStage::Body({2.0f, 3.0f}, {1.105f, 1.23f}, SIXTEENTH);
    stage.RunFrame();
    const auto& origins = controller.raycastOrigins();
    EXPECT_FLOAT_EQ(origins.BottomLeft.x, 2.0f - 0.5f);
    EXPECT_FLOAT_EQ(origins.BottomLeft.y, 3.0f - 0.5625f);
    EXPECT_FLOAT_EQ(origins.TopRight.x, 2.0f + 0.5f);
    EXPECT_FLOAT_EQ(origins.TopRight.y, 3.0f + 0.5625f);
    EXPECT_EQ(origins.TopLeft, (Vector2{origins.BottomLeft.x, origins.TopRight.y}));
    EXPECT_EQ(origins.BottomRight, (Vector2{origins.TopRight.x, origins.BottomLeft.y}));
    EXPECT_FLOAT_EQ(controller.horizontalRaySpacing() * 3.0f, origins.TopLeft.y - origins.BottomLeft.y);
    EXPECT_FLOAT_EQ(controller.verticalRaySpacing() * 3.0f, origins.BottomRight.x - origins.BottomLeft.x);
}

TEST_F(Controller2DFixture, ABoxTooSmallForTwoRaysASideIsReportedAndGetsTwo) {
    engine::CaptureLogSink::Scope log;
    const Controller2D& controller = PhysicsStage::Body({0.0f, 0.0f}, {0.3f, 0.3f});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "too small for its rays"));
    EXPECT_EQ(controller.horizontalRayCount(), 2);
    EXPECT_EQ(controller.verticalRayCount(), 2);
}

TEST(Controller2D, ABodyStandingStillOnTheGroundIsBelowAndNotAbove) {
    PhysicsStage stage;
    PhysicsStage::Block({-5.0f, -1.0f}, {5.0f, 0.0f});
    Controller2D& controller = PhysicsStage::Body({0.0f, 1.0f}, {0.8f, 1.3f});
    stage.RunFrames(60); // falls, lands and comes to rest
    const auto& flags = controller.m_collisions;
    EXPECT_TRUE(flags.m_below);
    EXPECT_FALSE(flags.m_above);
    EXPECT_FALSE(flags.m_left || flags.m_right);
    EXPECT_EQ(flags.m_faceDir, 0);
}

TEST_F(Controller2DFixture, VerticalRaysPointTheWayTheBodyMovesAndAtRestDown) {
    // Box tops and bottoms 0.01 apart: the resting gap of two Box2D boxes is about that.
    PhysicsStage::Block({-5.0f, 1.0f}, {5.0f, 2.0f});
    PhysicsStage::Block({-5.0f, -2.0f}, {5.0f, -1.0f});
    Controller2D& controller = PhysicsStage::Body({0.0f, 0.0f}, {0.8f, 1.98f});
    struct Case {
        float velocityY;
        bool above;
        bool below;
    };
    for (const Case c : {Case{5.0f, true, false}, Case{-5.0f, false, true}, Case{0.0f, false, true}}) {
        Move(controller, {0.0f, c.velocityY});
        stage.RunFrame();
        EXPECT_EQ(controller.m_collisions.m_above, c.above) << c.velocityY;
        EXPECT_EQ(controller.m_collisions.m_below, c.below) << c.velocityY;
    }
}

TEST_F(Controller2DFixture, VerticalRaysAreShiftedToWhereTheBodyWillBeAfterTheStep) {
    // A ledge ending at x = 0; the body hangs just past its edge, its bottom level with the ledge.
    PhysicsStage::Block({-5.0f, -1.0f}, {0.0f, 0.0f});
    Controller2D& controller = PhysicsStage::Body({0.45f, 0.66f}, {0.8f, 1.3f});
    struct Case {
        float velocityX;
        bool below;
    };
    // 10 units/s moves the rays 0.2 in a step of 0.02 s: back over the ledge, or further away.
    for (const Case c : {Case{0.0f, false}, Case{-10.0f, true}, Case{10.0f, false}}) {
        Move(controller, {c.velocityX, 0.0f});
        stage.RunFrame();
        EXPECT_EQ(controller.m_collisions.m_below, c.below) << c.velocityX;
    }
}

TEST_F(Controller2DFixture, FacingFollowsSidewaysSpeedsAboveTheThresholdOnly) {
    Controller2D& controller = PhysicsStage::Body({0.0f, 0.0f}, {0.8f, 1.3f});
    struct Case {
        float velocityX;
        int faceDir;
    };
    const Case cases[] = {{0.025f, 0}, {-0.025f, 0}, {0.026f, 1}, {0.0f, 1}, {-0.026f, -1}, {0.025f, -1}};
    for (const Case& c : cases) {
        Move(controller, {c.velocityX, 0.0f});
        stage.RunFrame();
        EXPECT_EQ(controller.m_collisions.m_faceDir, c.faceDir) << c.velocityX;
    }
}

TEST_F(Controller2DFixture, ABodyThatNeverMovedSidewaysSeesNoWallsUntilItFacesOne) {
    PhysicsStage::Block({-2.0f, -2.0f}, {-0.41f, 2.0f});
    PhysicsStage::Block({0.41f, -2.0f}, {2.0f, 2.0f});
    Controller2D& controller = PhysicsStage::Body({0.0f, 0.0f}, {0.8f, 1.3f});
    stage.RunFrames(2);
    EXPECT_EQ(controller.m_collisions.m_faceDir, 0);
    EXPECT_FALSE(controller.m_collisions.m_left || controller.m_collisions.m_right);

    // The facing changes after the sideways pass, so the wall shows in the next step.
    Move(controller, {-1.0f, 0.0f});
    stage.RunFrame();
    EXPECT_FALSE(controller.m_collisions.m_left);
    stage.RunFrame();
    EXPECT_TRUE(controller.m_collisions.m_left);
    EXPECT_FALSE(controller.m_collisions.m_right);
}

TEST_F(Controller2DFixture, TriggersAreNoWallsButGroundWhenQueriesHitTriggers) {
    PhysicsStage::Block({-2.0f, -2.0f}, {-0.41f, 2.0f}, true);
    PhysicsStage::Block({-2.0f, -2.0f}, {2.0f, -0.66f}, true);
    Controller2D& controller = PhysicsStage::Body({0.0f, 0.0f}, {0.8f, 1.3f});
    controller.m_collisions.m_faceDir = -1;
    for (const bool hitTriggers : {true, false}) {
        engine::Physics2D::setQueriesHitTriggers(hitTriggers);
        stage.RunFrame();
        EXPECT_FALSE(controller.m_collisions.m_left) << hitTriggers;
        EXPECT_EQ(controller.m_collisions.m_below, hitTriggers);
        EXPECT_EQ(engine::Physics2D::queriesHitTriggers(), hitTriggers)
            << "the controller leaves the switch alone";
    }
}

} // namespace
