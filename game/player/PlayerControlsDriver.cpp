/*
 * Polls the axes and the jump button each frame and forwards them to the owned player.
 */
#include "game/player/PlayerControlsDriver.hpp"

#include "engine/input/Input.hpp"
#include "game/core/ComponentExtensions.hpp"
#include "game/player/Player.hpp"

void PlayerControlsDriver::Awake() {
    m_player = ComponentExtensions::GetRequiredComponent<Kelp::Player>(*this);
}

void PlayerControlsDriver::Update() {
    Kelp::Player* const player = m_player.get();
    if (player == nullptr || !player->isOwned()) {
        return;
    }
    player->SetDirectionalInput(
        {engine::Input::GetAxisRaw("Horizontal"), engine::Input::GetAxisRaw("Vertical")});
    // Press is handled before release, so a tap that reports both in one frame still starts the
    // jump before ending it.
    if (engine::Input::GetButtonDown("Jump")) {
        player->OnJumpInputDown();
    }
    if (engine::Input::GetButtonUp("Jump")) {
        player->OnJumpInputUp();
    }
}
