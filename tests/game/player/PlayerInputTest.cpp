#include "HostedPlayer.hpp"

#include "engine/core/Resources.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputSystem.hpp"
#include "game/camera/CameraFollow.hpp"
#include "game/player/PlayerInput.hpp"

#include <gtest/gtest.h>

namespace {

constexpr engine::InputSource TEST_SOURCE = 77;

// The host's own player and a copy of the template that nobody owns (as another peer's player looks
// here), both standing on a floor, with a follow camera in the scene.
class PlayerInputFixture : public ::testing::Test {
protected:
    PlayerInputFixture() {
        engine::InstallInput(stage.engine());
        PhysicsStage::Block({-30.0f, -1.0f}, {30.0f, 0.0f});
        camera = &engine::GameObject::Create("Main Camera").AddComponent<CameraFollow>();
        own = &SpawnHostedPlayer(stage, {0.0f, 0.7f});
        other =
            engine::Resources::Instantiate(PLAYER_TEMPLATE, {5.0f, 0.7f, 0.0f})->GetComponent<Kelp::Player>();
        stage.RunFrames(20); // both land and come to rest
    }

    PhysicsStage stage;
    CameraFollow* camera = nullptr;
    Kelp::Player* own = nullptr;
    Kelp::Player* other = nullptr;
};

TEST_F(PlayerInputFixture, TheOwnPlayerTakesTheNamedControlsAndTheOtherIgnoresThem) {
    engine::Input::SetVirtualAxis("Horizontal", -1.0f, TEST_SOURCE);
    engine::Input::SetVirtualAxis("Vertical", 0.5f, TEST_SOURCE);
    stage.RunFrames(2); // virtual controls show from the next frame
    EXPECT_EQ(own->directionalInput(), engine::Vector2(-1.0f, 0.5f));
    EXPECT_EQ(own->GetComponent<Kelp::PlayerInput>()->directionalInput(), engine::Vector2(-1.0f, 0.5f));
    EXPECT_EQ(other->directionalInput(), engine::Vector2()) << "not this device's player";

    engine::Input::SetVirtualAxis("Horizontal", 0.0f, TEST_SOURCE);
    engine::Input::PressVirtualButton("Jump", TEST_SOURCE);
    stage.RunFrames(2);
    const auto* body = own->GetComponent<engine::Rigidbody2D>();
    EXPECT_GT(body->velocity().y, own->m_minJumpVelocity) << "jumped";
    EXPECT_NEAR(other->GetComponent<engine::Rigidbody2D>()->velocity().y, 0.0f, 0.5f) << "stayed";
    engine::Input::ReleaseVirtualButton("Jump", TEST_SOURCE);
    stage.RunFrames(2);
    EXPECT_LE(body->velocity().y, own->m_minJumpVelocity) << "an early release cuts the jump";
}

TEST_F(PlayerInputFixture, TheLocalPlayerBecomesTheFollowCamerasTarget) {
    EXPECT_EQ(camera->m_target.get(), &own->transform());
}

} // namespace
