// The real player and a lift over a floor: a deck coming down on the player stops over it instead of
// pressing it into the ground, and a slow walk off a ledge onto a deck at the same height is smooth.

#include "HostedPlayer.hpp"

#include "game/player/PlayerInput.hpp"
#include "game/world/mechanisms/LiftEngine.hpp"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using engine::Vector2;

class PlayerOnLift : public ::testing::Test {
protected:
    PlayerOnLift() { LiftEngine::RegisterTemplates(); }

    // A lift laid in the cell whose floor is `floorY`, at x = `x`, going to `end`.
    LiftEngine& Lift(Vector2 at, Vector2 end) {
        engine::GameObject& lift = *engine::Resources::Instantiate(LiftEngine::TEMPLATE_NAME, {at.x, at.y, 0.0f});
        engine::GameObject& marker =
            *engine::Resources::Instantiate(LiftEngine::END_TEMPLATE_NAME, {end.x, end.y, 0.0f});
        LiftEngine& engineOfLift = *lift.GetComponent<LiftEngine>();
        engineOfLift.m_endPoint = marker.transform();
        engineOfLift.m_moveTime = 1.0f;
        engineOfLift.m_sleepTime = 0.5f;
        return engineOfLift;
    }

    Kelp::Player& Player(Vector2 at) {
        Kelp::Player& player = SpawnHostedPlayer(stage, at);
        player.GetComponent<Kelp::PlayerInput>()->setEnabled(false);
        return player;
    }

    PhysicsStage stage;
};

TEST_F(PlayerOnLift, Probe) {
    PhysicsStage::Block({-10.0f, -2.0f}, {10.0f, -1.0f});
    LiftEngine& lift = Lift({0.0f, 4.0f}, {0.0f, -0.5f});
    Kelp::Player& player = Player({0.0f, -0.3f});
    for (int frame = 0; frame < 400; ++frame) {
        stage.RunFrame();
        if (frame % 5 == 0) {
            std::printf("%d deck %.3f player %.3f\n", frame, lift.m_lift->position().y,
                        player.transform().position().y);
        }
    }
}

TEST_F(PlayerOnLift, ProbeWalk) {
    // Ledge top y = 0, to x = 0; the lift deck from x = 0 to 3 at y = 0 (cell floor 0 -> lift at y 0.5).
    PhysicsStage::Block({-10.0f, -1.0f}, {0.0f, 0.0f});
    LiftEngine& lift = Lift({1.5f, 0.5f}, {1.5f, 0.5f});
    Kelp::Player& player = Player({-2.0f, 0.7f});
    stage.RunFrames(30);
    player.SetDirectionalInput({0.2f, 0.0f});
    auto* body = player.GetComponent<engine::Rigidbody2D>();
    for (int frame = 0; frame < 200; ++frame) {
        stage.RunFrame();
        if (frame % 5 == 0) {
            std::printf("%d deck %.3f,%.3f player %.3f,%.3f v %.3f %s\n", frame, lift.m_lift->position().x,
                        lift.m_lift->position().y, player.transform().position().x, player.transform().position().y,
                        body->velocity().x, player.GetComponent<Controller2D>()->m_collisions.m_right ? "RIGHT" : "");
        }
    }
}

} // namespace
