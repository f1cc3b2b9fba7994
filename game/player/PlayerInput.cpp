#include "game/player/PlayerInput.hpp"

#include "engine/input/Input.hpp"
#include "game/camera/CameraFollow.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/player/Player.hpp"
#include "game/ui/hud/InputUI.hpp"

#include <nlohmann/json.hpp>

namespace Kelp {

void PlayerInput::Start() {
    m_player = ComponentExtensions::GetRequiredComponent<Player>(*this);
}

void PlayerInput::OnStartLocalPlayer() {
    if (CameraFollow* const camera = CameraFollow::SceneInstance()) {
        camera->SetTarget(&transform());
    }
}

void PlayerInput::Update() {
    Player* const player = m_player.get();
    if (player == nullptr || !isOwned()) {
        return;
    }
    m_directionalInput = {engine::Input::GetAxisRaw("Horizontal"), engine::Input::GetAxisRaw("Vertical")};
    player->SetDirectionalInput(m_directionalInput);
    if (engine::Input::GetButtonDown("Jump")) {
        player->OnJumpInputDown();
    }
    if (engine::Input::GetButtonUp("Jump")) {
        player->OnJumpInputUp();
    }
}

void PlayerInput::HealthOnDied() {
    if (InputUI* const controls = InputUI::SceneInstance()) {
        controls->SetUseButtonActive(false);
    }
}

void PlayerInput::Describe(nlohmann::json& out) const {
    out["owned"] = isOwned();
    out["input"] = {m_directionalInput.x, m_directionalInput.y};
}

} // namespace Kelp
