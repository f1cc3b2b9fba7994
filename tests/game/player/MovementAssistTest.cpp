// The movement assist on the real player body in the physics world: each behaviour with the switch on,
// and the unchanged rules with it off.

#include "HostedPlayer.hpp"

#include "game/core/bus/Messenger.hpp"
#include "game/core/data/Context.hpp"
#include "game/player/PlayerInput.hpp"

#include <gtest/gtest.h>

namespace {

constexpr float HALF_WIDTH = 0.4f;
constexpr float HALF_HEIGHT = 0.65f;

class MovementAssistTest : public ::testing::TestWithParam<bool> {
protected:
    MovementAssistTest() {
        PhysicsStage::Block({-20.0f, -1.0f}, {20.0f, 0.0f});
        player = &SpawnHostedPlayer(stage, {0.0f, 12.0f});
        player->GetComponent<Kelp::PlayerInput>()->setEnabled(false);
        body = player->GetComponent<engine::Rigidbody2D>();
        controller = player->GetComponent<Controller2D>();
        // Through the saved setting, as the settings window changes it.
        Settings settings = Context::Data().Settings();
        settings.m_movementAssist = assist;
        Context::Data().SetSettings(settings);
        Messenger::Invoke(Events::OnSettingsUpdated);
    }

    float Feet() const { return body->position().y - HALF_HEIGHT; }
    float FallSpeed() const { return -body->velocity().y; }
    void Step(int count = 1) { stage.RunFrames(count); }
    // Falls until the floor is less than `seconds` away at the present speed.
    void FallUntilLandingIn(float seconds) {
        for (int i = 0; i < 200 && !(FallSpeed() > 0.0f && Feet() < FallSpeed() * seconds); ++i) {
            Step();
        }
    }
    void StandStill() {
        for (int i = 0; i < 200 && !(controller->m_collisions.m_below && std::abs(body->velocity().y) < 0.1f);
             ++i) {
            Step();
        }
    }

    const bool assist = GetParam();
    PhysicsStage stage;
    Kelp::Player* player = nullptr;
    engine::Rigidbody2D* body = nullptr;
    Controller2D* controller = nullptr;
};

TEST_P(MovementAssistTest, AJumpPressedJustBeforeLandingIsMadeOnTheGroundAndKeepsTheAirJump) {
    ASSERT_EQ(player->m_movementAssist, assist);
    FallUntilLandingIn(0.06f);
    player->OnJumpInputDown();
    if (!assist) {
        EXPECT_EQ(body->velocity().y, player->m_maxJumpVelocity) << "the air jump, at once";
        EXPECT_TRUE(player->secondJump());
        return;
    }
    EXPECT_GT(FallSpeed(), 0.0f) << "still falling: the press waits for the ground";
    int steps = 0;
    while (body->velocity().y <= 0.0f && steps < 10) {
        Step();
        ++steps;
    }
    EXPECT_LE(steps * 0.02f, player->m_jumpBufferTime + 0.02f);
    EXPECT_GT(body->velocity().y, 10.0f) << "jumped on landing";
    EXPECT_FALSE(player->secondJump());
    Step(10);
    player->OnJumpInputDown();
    EXPECT_EQ(body->velocity().y, player->m_maxJumpVelocity) << "the air jump is still there";
    EXPECT_TRUE(player->secondJump());
}

TEST_P(MovementAssistTest, WithTheAirJumpSpentAPressJustBeforeLandingJumpsOnLanding) {
    Step(10);
    player->OnJumpInputDown(); // the air jump, high above the floor
    ASSERT_TRUE(player->secondJump());
    FallUntilLandingIn(0.08f);
    player->OnJumpInputDown();
    player->OnJumpInputUp(); // a tap: the jump on landing is the short one
    Step(8);
    if (assist) {
        EXPECT_GT(Feet(), 0.1f) << "left the ground again";
        EXPECT_LE(body->velocity().y, player->m_minJumpVelocity);
    } else {
        EXPECT_LT(Feet(), 0.05f) << "the press was lost: it stands on the floor";
    }
}

TEST_P(MovementAssistTest, AHeadThatClipsACeilingEdgeSlidesPastItOnlyWithTheAssist) {
    StandStill();
    const float x = body->position().x;
    struct Case {
        float overlap;   // of the head under the ceiling's edge, world units
        bool slidesPast; // with the assist
    };
    for (const Case c : {Case{0.2f, true}, Case{0.4f, false}}) {
        SCOPED_TRACE(c.overlap);
        // A ceiling 2 units up, reaching from the left to `overlap` past the head's left edge.
        engine::GameObject& ceiling =
            PhysicsStage::Block({x - 10.0f, 2.0f}, {x - HALF_WIDTH + c.overlap, 3.0f});
        Step();
        player->OnJumpInputDown();
        float highest = 0.0f;
        for (int i = 0; i < 40; ++i) {
            Step();
            highest = std::max(highest, body->position().y + HALF_HEIGHT);
        }
        const bool past = highest > 3.0f;
        EXPECT_EQ(past, assist && c.slidesPast);
        if (past) {
            EXPECT_NEAR(body->position().x - x, c.overlap, 1.0f / 32.0f + 0.01f) << "just as far as needed";
        }
        engine::Destroy(ceiling);
        body->setVelocity({});
        engine::Transform& t = player->transform();
        t.setPosition({x, HALF_HEIGHT + 0.01f, t.position().z});
        StandStill();
    }
}

INSTANTIATE_TEST_SUITE_P(Switch, MovementAssistTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "On" : "Off";
                         });

} // namespace
