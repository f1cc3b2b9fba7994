/*
 * Connects the device's controls to the player's movement and hands. Update polls and forwards
 * input only for an owned player, while events from the hands and the health decide whether the
 * on-screen use button shows. Both of those events end in SetUseButtonActive, which does its own
 * ownership check because the listeners are subscribed on every peer.
 */
#include "game/player/PlayerInput.hpp"

#include "engine/input/Input.hpp"
#include "game/camera/CameraFollow.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/player/Player.hpp"
#include "game/ui/hud/InputUI.hpp"
#include "game/world/hands/Hands.hpp"
#include "game/world/health/Health.hpp"
#include "game/world/items/ItemBase.hpp"

#include <nlohmann/json.hpp>

namespace Kelp {

void PlayerInput::Start() {
    m_player = ComponentExtensions::GetRequiredComponent<Player>(*this);
    m_hands = GetComponent<Hands>();
    if (Hands* const hands = m_hands.get()) {
        m_handsChanged = hands->OnHandsChanged.Add([this](bool hasItem) { HandsOnChanged(hasItem); });
    }
    // Hands and health are both optional; a missing one only leaves out its listener.
    if (Health* const health = GetComponent<Health>()) {
        m_died = health->Died.Add([this] { HealthOnDied(); });
    }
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
    // Kept in a member as well as passed on, so directionalInput and Describe can report the last
    // values read. They stay unchanged on a peer that does not own the player.
    m_directionalInput = {engine::Input::GetAxisRaw("Horizontal"), engine::Input::GetAxisRaw("Vertical")};
    player->SetDirectionalInput(m_directionalInput);
    if (engine::Input::GetButtonDown("Jump")) {
        player->OnJumpInputDown();
    }
    if (engine::Input::GetButtonUp("Jump")) {
        player->OnJumpInputUp();
    }
    if (Hands* const hands = m_hands.get()) {
        if (engine::Input::GetButtonDown("Hands")) {
            hands->Action();
        }
        if (engine::Input::GetButtonDown("Use")) {
            hands->Use();
        }
    }
}

// The flag alone is not enough: the item itself must be present and usable. Carrying an unusable
// item therefore hides the button, just as empty hands do.
void PlayerInput::HandsOnChanged(bool hasItem) {
    const Hands* const hands = m_hands.get();
    const ItemBase* const item = hands != nullptr ? hands->Item() : nullptr;
    SetUseButtonActive(hasItem && item != nullptr && item->IsUsable());
}

void PlayerInput::HealthOnDied() {
    SetUseButtonActive(false);
}

void PlayerInput::SetUseButtonActive(bool active) const {
    // The controls belong to this device's own player; an object that is not networked has no other.
    if (netId() != 0 && !isOwned()) {
        return;
    }
    // A scene without these controls is valid; the request is then dropped.
    if (InputUI* const controls = InputUI::SceneInstance()) {
        controls->SetUseButtonActive(active);
    }
}

void PlayerInput::Describe(nlohmann::json& out) const {
    out["owned"] = isOwned();
    out["input"] = {m_directionalInput.x, m_directionalInput.y};
}

} // namespace Kelp
