#include "HostedPlayer.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "game/player/PlayerInput.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using engine::Vector2;
using Kelp::PlayerState;

// A host with its own player made from the "Player" template. The simulation is off and the sensor
// and the input is disabled, so each test sets the contact flags, the input and the
// body's velocity itself, and one frame is one physics step of the movement alone.
class PlayerFixture : public ::testing::Test {
protected:
    PlayerFixture() {
        engine::Physics2D::setAutoSimulation(false);
        player = &SpawnHostedPlayer(stage);
        controller = player->GetComponent<Controller2D>();
        body = player->GetComponent<engine::Rigidbody2D>();
        controller->setEnabled(false);
        player->GetComponent<Kelp::PlayerInput>()->setEnabled(false);
        m_listening.push_back(player->OnStateChanged.Add(
            [this](PlayerState last, PlayerState next) { changes.emplace_back(last, next); }));
        m_listening.push_back(
            player->OnDirectionChanged.Add([this](int direction) { directions.push_back(direction); }));
        Quiet();
    }

    void Flags(bool below, bool left, bool right, int faceDir = 0) {
        controller->m_collisions = {false, below, left, right, faceDir};
    }
    // In the air, at rest, touching nothing and facing nowhere: a step then sends nothing that
    // receivers take up.
    void Quiet() {
        Flags(false, false, false);
        body->setVelocity({});
        player->SetDirectionalInput({});
    }
    // Lets the requests of the last steps travel to the server and back.
    void Deliver() {
        Quiet();
        stage.RunFrames(3);
    }
    void Step(int count = 1) { stage.RunFrames(count); }
    Vector2 Velocity() const { return body->velocity(); }

    PhysicsStage stage;
    Kelp::Player* player = nullptr;
    Controller2D* controller = nullptr;
    engine::Rigidbody2D* body = nullptr;
    std::vector<std::pair<PlayerState, PlayerState>> changes;
    std::vector<int> directions;

private:
    std::vector<engine::Subscription> m_listening;
};

TEST_F(PlayerFixture, HorizontalSpeedIsSmoothedTowardsTheInputWithTheSmoothingTimeOfTheContact) {
    player->SetDirectionalInput({1.0f, 0.0f});
    Flags(true, false, false);
    Step();
    // Critically damped step from 0 towards 6 with 0.1 s on the ground: omega 20, x 0.4.
    EXPECT_NEAR(Velocity().x, 0.369369f, 1e-5f);
    float last = Velocity().x;
    for (int i = 0; i < 40; ++i) {
        Step();
        EXPECT_GE(Velocity().x, last);
        EXPECT_LE(Velocity().x, 6.0f) << "never beyond the target";
        last = Velocity().x;
    }
    EXPECT_NEAR(Velocity().x, 6.0f, 1e-3f);

    // In the air, 0.2 s, turning round from 6 to -6: omega 10, x 0.2.
    player->SetDirectionalInput({-1.0f, 0.0f});
    Flags(false, false, false);
    Step();
    EXPECT_NEAR(Velocity().x, 5.792839f, 1e-5f);

    // Against a wall the speed takes the input at once.
    player->SetDirectionalInput({1.0f, 0.0f});
    Flags(false, true, false);
    Step();
    EXPECT_NEAR(Velocity().x, 6.0f, 1e-3f);
}

TEST_F(PlayerFixture, ACoyoteJumpAlsoUsesUpTheAirJump) {
    Flags(true, false, false);
    Step(); // on the ground: full grace time
    Flags(false, false, false);
    body->setVelocity({0.0f, -1.0f});
    Step(3); // walked off the edge 0.06 s ago
    player->OnJumpInputDown();
    EXPECT_EQ(Velocity().y, player->m_maxJumpVelocity);
    EXPECT_TRUE(player->secondJump()) << "the same press passed the air jump";

    // Pressed again within the grace time: a full boost again from the ground rule.
    body->setVelocity({0.0f, 10.0f});
    player->OnJumpInputDown();
    EXPECT_EQ(Velocity().y, player->m_maxJumpVelocity);

    // Once the grace time has run out nothing happens until ground or a wall is touched.
    Step(8);
    ASSERT_LE(player->coyoteTimeCounter(), 0.0f);
    body->setVelocity({0.0f, 5.0f});
    player->OnJumpInputDown();
    EXPECT_EQ(Velocity().y, 5.0f);
}

TEST_F(PlayerFixture, AJumpFromTheGroundKeepsTheAirJumpAndIsPublishedForcibly) {
    struct Case {
        float speedX;
        PlayerState ground;
        float inputX;
        PlayerState air;
    };
    const Case cases[] = {{0.5f, PlayerState::Jumping, 0.0f, PlayerState::Jumping},
                          {0.6f, PlayerState::SecondJumping, 1.0f, PlayerState::SecondJumping}};
    for (const Case& c : cases) {
        changes.clear();
        Flags(true, false, false);
        body->setVelocity({c.speedX, 0.0f});
        player->OnJumpInputDown();
        EXPECT_EQ(Velocity().y, player->m_maxJumpVelocity);
        EXPECT_FALSE(player->secondJump());

        Flags(false, false, false);
        body->setVelocity({c.speedX, 0.0f});
        Step(11); // past the grace time
        player->SetDirectionalInput({c.inputX, 0.0f});
        player->OnJumpInputDown();
        EXPECT_EQ(Velocity().y, player->m_maxJumpVelocity);
        EXPECT_TRUE(player->secondJump());
        body->setVelocity({0.0f, 1.0f});
        player->OnJumpInputDown();
        EXPECT_EQ(Velocity().y, 1.0f) << "one air jump only";

        Deliver();
        ASSERT_EQ(changes.size(), 2u) << c.speedX;
        EXPECT_EQ(changes[0].second, c.ground);
        EXPECT_EQ(changes[1], std::make_pair(c.ground, c.air)) << "forced: raised although unchanged";
        Flags(true, false, false);
        Step(); // touch ground again: the air jump comes back
        Deliver();
    }
}

TEST_F(PlayerFixture, ReleasingJumpCapsTheRiseAtTheMinimumJumpSpeed) {
    const std::pair<float, float> cases[] = {{20.5f, 15.0f}, {15.0f, 15.0f}, {10.0f, 10.0f}, {-4.0f, -4.0f}};
    for (const auto& [rising, after] : cases) {
        body->setVelocity({0.0f, rising});
        player->OnJumpInputUp();
        EXPECT_EQ(Velocity().y, after) << rising;
    }
}

TEST_F(PlayerFixture, SlidingDownAWallCapsTheFallAndResistsInputAwayForTheStickTime) {
    Flags(false, true, false); // wall on the left
    body->setVelocity({0.0f, -10.0f});
    Step(); // first contact arms the resist time
    EXPECT_TRUE(player->wallSliding());
    EXPECT_EQ(Velocity().y, -player->m_wallSlideVelocity);
    EXPECT_EQ(player->timeToWallUnstick(), player->m_wallStickTime);

    // Input into the wall, or none, keeps the resist time full.
    for (const float towards : {-1.0f, 0.0f}) {
        player->SetDirectionalInput({towards, 0.0f});
        Step(20);
        EXPECT_EQ(player->timeToWallUnstick(), player->m_wallStickTime) << towards;
        EXPECT_EQ(Velocity().x, 0.0f) << towards;
    }

    player->SetDirectionalInput({1.0f, 0.0f});
    int held = 0;
    while (held < 100) {
        Step();
        if (Velocity().x != 0.0f) {
            break;
        }
        ++held;
    }
    // 0.25 s in steps of 0.02 s: held for 13 steps, free in the 14th.
    EXPECT_EQ(held, 13);
    EXPECT_NEAR(Velocity().x, player->m_moveVelocity, 1e-3f) << "leaves at the input speed at once";
    EXPECT_EQ(player->timeToWallUnstick(), player->m_wallStickTime) << "armed again";

    Deliver();
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back().second, PlayerState::Sliding);
}

TEST_F(PlayerFixture, InputAwayFromTheWallAtFirstContactDoesNotStick) {
    player->SetDirectionalInput({-1.0f, 0.0f});
    Flags(false, false, true); // wall on the right, input to the left
    body->setVelocity({0.0f, -1.0f});
    Step();
    EXPECT_TRUE(player->wallSliding());
    EXPECT_NEAR(Velocity().x, -player->m_moveVelocity, 1e-3f);
}

TEST_F(PlayerFixture, AWallJumpLeavesAwayFromTheWallWithTheVectorTheInputChooses) {
    struct Case {
        bool wallOnLeft;
        float inputX;
        Vector2 Kelp::Player::*vector;
    };
    const Case cases[] = {
        {true, -1.0f, &Kelp::Player::m_wallJumpClimb}, {true, 0.0f, &Kelp::Player::m_wallJumpOff},
        {true, 0.5f, &Kelp::Player::m_wallLeap},       {false, 1.0f, &Kelp::Player::m_wallJumpClimb},
        {false, 0.0f, &Kelp::Player::m_wallJumpOff},   {false, -0.5f, &Kelp::Player::m_wallLeap},
    };
    for (const Case& c : cases) {
        const int wallDir = c.wallOnLeft ? -1 : 1;
        changes.clear();
        directions.clear();
        player->SetDirectionalInput({c.inputX, 0.0f});
        Flags(false, c.wallOnLeft, !c.wallOnLeft, wallDir);
        body->setVelocity({0.0f, -1.0f});
        Step(); // the wall's side is learnt in the step
        ASSERT_EQ(player->wallDirX(), wallDir);
        player->OnJumpInputDown();
        const Vector2 expected = player->*c.vector;
        SCOPED_TRACE(testing::Message() << "wall " << wallDir << ", input " << c.inputX);
        EXPECT_EQ(Velocity(), (Vector2{expected.x * static_cast<float>(-wallDir), expected.y}));
        EXPECT_EQ(controller->m_collisions.m_faceDir, -wallDir);
        Deliver();
        ASSERT_FALSE(changes.empty());
        EXPECT_EQ(changes.back().second, PlayerState::WallJumping);
        EXPECT_EQ(directions.back(), -wallDir);
    }
    EXPECT_NE(player->m_wallJumpClimb, player->m_wallJumpOff) << "the template tells the vectors apart";
    EXPECT_NE(player->m_wallJumpOff, player->m_wallLeap);
}

TEST_F(PlayerFixture, WithoutFullControlWallsNeitherHoldNorLaunchTheBody) {
    player->m_fullControl = false;
    Flags(false, true, false);
    body->setVelocity({0.0f, -10.0f});
    Step();
    EXPECT_FALSE(player->wallSliding());
    EXPECT_EQ(Velocity().y, -10.0f) << "no slide cap";
    player->OnJumpInputDown();
    EXPECT_EQ(Velocity(), (Vector2{0.0f, -10.0f})) << "no wall jump, and no air jump while touching the wall";

    Flags(true, false, false);
    body->setVelocity({});
    Step();
    Flags(false, true, false);
    Step(); // left the ground 0.02 s ago, against a wall
    player->OnJumpInputDown();
    EXPECT_EQ(Velocity().y, player->m_maxJumpVelocity) << "the ground rule still applies in the grace time";
    EXPECT_FALSE(player->secondJump());
}

TEST_F(PlayerFixture, GroundedStepsPublishTheStateEveryStepAndListenersSeeOnlyChanges) {
    player->SetDirectionalInput({1.0f, 0.0f});
    Flags(true, false, false, 1);
    Step(5);
    player->SetDirectionalInput({0.0f, 0.0f});
    Step(10);
    Flags(false, false, false, 1);
    body->setVelocity({0.0f, -0.05f});
    Step(5); // barely falling: no state is sent
    Deliver();
    const std::vector<std::pair<PlayerState, PlayerState>> expected = {
        {PlayerState::Standing, PlayerState::Running}, {PlayerState::Running, PlayerState::Standing}};
    EXPECT_EQ(changes, expected);
    EXPECT_EQ(directions, std::vector<int>{1});

    body->setVelocity({0.0f, -0.2f});
    Step();
    Deliver();
    EXPECT_EQ(changes.back(), std::make_pair(PlayerState::Standing, PlayerState::Falling));
}

TEST_F(PlayerFixture, RepeatedStatesAndDirectionsAreIgnoredUnlessForced) {
    player->CmdChangeState(PlayerState::Running);
    player->CmdChangeState(PlayerState::Running);
    player->CmdChangeState(PlayerState::Jumping, true);
    player->CmdChangeState(PlayerState::Jumping, true);
    player->CmdChangeState(PlayerState::Jumping);
    player->ChangeDirection(-1);
    player->ChangeDirection(-1);
    player->ChangeDirection(0);
    player->ChangeDirection(-1, true);
    player->ChangeDirection(1);
    Deliver();
    const std::vector<std::pair<PlayerState, PlayerState>> expected = {
        {PlayerState::Standing, PlayerState::Running},
        {PlayerState::Running, PlayerState::Jumping},
        {PlayerState::Jumping, PlayerState::Jumping}};
    EXPECT_EQ(changes, expected);
    EXPECT_EQ(player->state(), PlayerState::Jumping);
    EXPECT_EQ(directions, (std::vector<int>{-1, -1, 1}));
    EXPECT_EQ(player->direction(), 1);
}

TEST_F(PlayerFixture, StatesAndDirectionsOutOfRangeAreDroppedWithAnError) {
    engine::CaptureLogSink::Scope log;
    player->CmdChangeState(static_cast<PlayerState>(42));
    player->ChangeDirection(5);
    Deliver();
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(directions.empty());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "the state 42 is out of range"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "the direction 5 is out of range"));
}

} // namespace
