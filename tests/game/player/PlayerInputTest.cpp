/*
 * Feeds named virtual axes and buttons into the input system and follows them to the player this
 * device owns: its movement, its jump, its hands and the camera that follows it. A second player,
 * made from the same template but never spawned for an owner, shows that the controls go no
 * further. Virtual controls take effect a frame late, so each change is followed by frames before
 * it is checked.
 */
#include "HostedPlayer.hpp"

#include "engine/core/Resources.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/net/NetworkServer.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Screen.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/camera/CameraFollow.hpp"
#include "game/player/PlayerAnimation.hpp"
#include "game/player/PlayerInput.hpp"
#include "game/ui/hud/InputUI.hpp"
#include "game/ui/hud/TouchControls.hpp"
#include "game/world/WorldTemplates.hpp"
#include "game/world/hands/Hands.hpp"
#include "game/world/items/ItemBase.hpp"

#include <gtest/gtest.h>

namespace {

// Presses and releases must name the same source, so that a release lets go of what this test
// pressed.
constexpr engine::InputSource TEST_SOURCE = 77;

// The host's own player and a copy of the template that nobody owns (as another peer's player looks
// here), both standing on a floor, with a follow camera in the scene.
class PlayerInputFixture : public ::testing::Test {
protected:
    // Input is installed before the players exist, and the camera is there before the own player
    // spawns. The copy comes last, 5 units away, so it would show if a later player took over the
    // camera or the controls.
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
    // While the button is held the body still rises faster than the minimum jump velocity. That
    // makes the check after the release meaningful, since the speed has to drop to that limit
    // within two frames, sooner than the held jump would slow down.
    EXPECT_GT(body->velocity().y, own->m_minJumpVelocity) << "jumped";
    EXPECT_NEAR(other->GetComponent<engine::Rigidbody2D>()->velocity().y, 0.0f, 0.5f) << "stayed";
    engine::Input::ReleaseVirtualButton("Jump", TEST_SOURCE);
    stage.RunFrames(2);
    EXPECT_LE(body->velocity().y, own->m_minJumpVelocity) << "an early release cuts the jump";
}

// Builds its own stage instead of using the fixture, because the touch controls need a screen, a
// renderer and the UI in place before they are built. The headless device has the same 1280x720
// size as the screen.
TEST(PlayerInputHands, TheHandsButtonTakesTheUseButtonThrowsAndShowsOnlyWhileAUsableItemIsCarried) {
    PhysicsStage stage;
    engine::InstallInput(stage.engine());
    engine::Screen::SetSize(1280, 720);
    stage.engine().AddSystem(
        std::make_unique<engine::RenderSystem>(engine::RenderDevice::CreateHeadless(1280, 720)));
    engine::ui::InstallUi(stage.engine());
    RegisterWorldTemplates();
    const InputUI& controls = BuildTouchControls();
    PhysicsStage::Block({-30.0f, -1.0f}, {30.0f, 0.0f});
    Kelp::Player& player = SpawnHostedPlayer(stage, {0.0f, 0.7f});
    stage.RunFrames(20);
    const Hands& hands = *player.GetComponent<Hands>();
    // Holds the button for two frames, as a press only shows from the next one, then gives the
    // hands and the controls three frames after the release to react.
    const auto press = [&](const char* button) {
        engine::Input::PressVirtualButton(button, TEST_SOURCE);
        stage.RunFrames(2);
        engine::Input::ReleaseVirtualButton(button, TEST_SOURCE);
        stage.RunFrames(3);
    };
    const auto useShown = [&] { return controls.m_useButton->gameObject().activeSelf(); };

    // The ball lies at the hands' reach and the crate 3 units further on, so the first press can
    // only pick up the ball.
    const engine::Vector3 reach = hands.m_content->position();
    engine::GameObject& ball = *engine::Resources::Instantiate(BALL_TEMPLATE, {reach.x, 0.25f, 0.0f});
    engine::GameObject& crate =
        *engine::Resources::Instantiate(CRATE_TEMPLATE, {reach.x + 3.0f, 0.37f, 0.0f});
    engine::NetworkServer::Get().Spawn(ball);
    engine::NetworkServer::Get().Spawn(crate);
    stage.RunFrames(3);
    EXPECT_FALSE(useShown());
    press("Hands");
    ASSERT_EQ(hands.Item(), ball.GetComponent<ItemBase>());
    EXPECT_TRUE(useShown()) << "the ball can be used";
    EXPECT_TRUE(player.GetComponent<PlayerAnimation>()->hasItem());
    const auto* current = player.GetComponentInChildren<engine::SkeletonAnimation>()->state().GetCurrent(0);
    ASSERT_NE(current, nullptr);
    // Only the suffix is checked, so the test does not depend on which of the standing clips is
    // playing at this moment.
    EXPECT_TRUE(current->animation().name().ends_with("_Item")) << current->animation().name();
    press("Use");
    EXPECT_FALSE(hands.HasItem());
    EXPECT_GT(ball.GetComponent<engine::Rigidbody2D>()->velocity().x, 5.0f) << "thrown the way it faces";
    EXPECT_FALSE(useShown());

    // Moves the player by the same 3 units that separate the crate from the first reach. The
    // hands' point was measured with the player near x = 0, so it now falls on the crate.
    player.transform().setPosition({3.0f, 0.7f, 0.0f});
    stage.RunFrames(3);
    press("Hands");
    ASSERT_EQ(hands.Item(), crate.GetComponent<ItemBase>());
    EXPECT_FALSE(useShown()) << "a crate cannot be used";
}

TEST_F(PlayerInputFixture, TheLocalPlayerBecomesTheFollowCamerasTarget) {
    // Compares addresses, so the unowned copy's transform would fail even though it comes from the
    // same template.
    EXPECT_EQ(camera->m_target.get(), &own->transform());
}

} // namespace
