/*
 * Instantiates the real player from its template in a headless engine and compares its components
 * with a default-constructed PlayerMotion::Tuning. Gravity, body size, movement settings and the
 * physics step are compared one by one, so a failure names the value that has drifted. Changing
 * one of these on either side means changing the other as well.
 */
#include "game/generator/PlayerMotion.hpp"

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerTemplate.hpp"
#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

// The completability check moves a model of the player; when the player is tuned anew, the model's
// tuning must follow, or the check judges levels by a player that no longer exists.
TEST(PlayerMotionTuning, IsThePlayerTemplates) {
    HeadlessEngine engine;
    engine::InstallPhysics(engine);
    engine.AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioDevice::Silent(),
                                                           engine::Resources::AssetsDirectory() / "audio"));
    RegisterPlayerTemplate();
    engine::GameObject* const player = engine::Resources::Instantiate(PLAYER_TEMPLATE);
    // Stops the test here, since the lines below dereference the player.
    ASSERT_NE(player, nullptr);
    const auto& movement = *player->GetComponent<Kelp::Player>();
    const PlayerMotion::Tuning tuning;
    // The player's gravity is a product of the world's gravity and the body's scale, so it is
    // compared with a tolerance for rounding. The settings below are plain values and must match
    // exactly.
    EXPECT_FLOAT_EQ(tuning.m_gravity, engine::Physics2D::gravity().y *
                                          player->GetComponent<engine::Rigidbody2D>()->gravityScale());
    EXPECT_EQ(tuning.m_bodySize, player->GetComponent<engine::BoxCollider2D>()->size());
    EXPECT_EQ(tuning.m_maxJumpVelocity, movement.m_maxJumpVelocity);
    EXPECT_EQ(tuning.m_minJumpVelocity, movement.m_minJumpVelocity);
    EXPECT_EQ(tuning.m_moveVelocity, movement.m_moveVelocity);
    EXPECT_EQ(tuning.m_accelerationTimeAirborne, movement.m_accelerationTimeAirborne);
    EXPECT_EQ(tuning.m_accelerationTimeGrounded, movement.m_accelerationTimeGrounded);
    EXPECT_EQ(tuning.m_wallJumpClimb, movement.m_wallJumpClimb);
    EXPECT_EQ(tuning.m_wallJumpOff, movement.m_wallJumpOff);
    EXPECT_EQ(tuning.m_wallLeap, movement.m_wallLeap);
    EXPECT_EQ(tuning.m_wallSlideVelocity, movement.m_wallSlideVelocity);
    EXPECT_EQ(tuning.m_wallStickTime, movement.m_wallStickTime);
    EXPECT_EQ(tuning.m_coyoteTime, movement.m_coyoteTime);
    // Here the player is checked against an ability the model takes for granted, not against a
    // tuning value.
    EXPECT_TRUE(movement.m_fullControl) << "the model climbs walls";
    // The step length matters as much as the speeds: the same velocities added up in other steps
    // reach different positions.
    EXPECT_EQ(tuning.m_step, engine::Time::fixedDeltaTime());
}
