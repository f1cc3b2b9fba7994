#include "HostedPlayer.hpp"

#include "game/player/PlayerInput.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using engine::Vector2;

// The template's body on real physics, driven by calls like those of the controls: how high and how
// far its settings carry it, in tiles of one world unit.
class PlayerTemplateFixture : public ::testing::Test {
protected:
    PlayerTemplateFixture() {
        PhysicsStage::Block({-30.0f, -1.0f}, {30.0f, 0.0f});
        player = &SpawnHostedPlayer(stage, {0.0f, 0.7f});
        player->GetComponent<Kelp::PlayerInput>()->setEnabled(false);
        body = player->GetComponent<engine::Rigidbody2D>();
        stage.RunFrames(20); // lands and comes to rest
    }

    float Feet() const { return body->position().y - 0.65f; }

    // The highest the feet get above where they start, while `act(step)` plays the controls for
    // each physics step of two seconds.
    float Rise(const std::function<void(int)>& act) {
        const float start = Feet();
        float highest = start;
        for (int step = 0; step < 100; ++step) {
            act(step);
            stage.RunFrame();
            highest = std::max(highest, Feet());
        }
        return highest - start;
    }

    PhysicsStage stage;
    Kelp::Player* player = nullptr;
    engine::Rigidbody2D* body = nullptr;
};

TEST_F(PlayerTemplateFixture, AHeldJumpRisesAboutThreeAndAHalfTilesAndATappedOneAboutTwo) {
    ASSERT_NEAR(Feet(), 0.0f, 0.03f) << "resting on the floor";
    const float held = Rise([this](int step) {
        if (step == 0) {
            player->OnJumpInputDown();
        }
    });
    const float tapped = Rise([this](int step) {
        if (step == 0) {
            player->OnJumpInputDown();
        } else if (step == 1) {
            player->OnJumpInputUp();
        }
    });
    const float twice = Rise([this](int step) {
        if (step == 0 || step == 18) { // the second press near the top of the first jump
            player->OnJumpInputDown();
        }
    });
    RecordProperty("heldJumpTiles", std::to_string(held));
    RecordProperty("tappedJumpTiles", std::to_string(tapped));
    RecordProperty("doubleJumpTiles", std::to_string(twice));
    EXPECT_NEAR(held, 3.5f, 0.25f);
    EXPECT_NEAR(tapped, 2.0f, 0.3f);
    EXPECT_GT(twice, 6.0f) << "a double jump reaches a ledge six tiles up";
}

TEST_F(PlayerTemplateFixture, RunsAtTheMoveSpeedAlongTheFloor) {
    player->SetDirectionalInput({1.0f, 0.0f});
    stage.RunFrames(50);
    EXPECT_NEAR(body->velocity().x, player->m_moveVelocity, 0.01f);
    EXPECT_NEAR(Feet(), 0.0f, 0.03f) << "stays on the floor";
}

TEST_F(PlayerTemplateFixture, WallJumpsClimbAShaftThreeTilesWide) {
    // Walls on both sides of the player, 3 tiles apart, 20 tiles high.
    PhysicsStage::Block({-2.0f, 0.0f}, {-1.5f, 20.0f});
    PhysicsStage::Block({1.5f, 0.0f}, {2.0f, 20.0f});
    player->SetDirectionalInput({1.0f, 0.0f}); // into the right wall
    const float climbed = Rise([this](int step) {
        if (step % 25 == 0) {
            player->OnJumpInputDown();
        }
    });
    RecordProperty("climbedTilesIn2s", std::to_string(climbed));
    EXPECT_GT(climbed, 8.0f);
}

} // namespace
