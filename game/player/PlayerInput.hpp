#pragma once
// The controls of the player, on the device that owns it.
//
// Every frame it reads the named controls "Horizontal", "Vertical", "Jump", "Hands" and "Use" (keys,
// gamepad, on-screen touch controls and scripted input all drive the same names) and hands them on:
// the axes as the movement's directional input, the jump button's press and release as the jump's
// start and its early cut, a press of the hands button to the hands (take or put) and of the use
// button to the hands' use. When this player becomes the device's local player it makes itself the
// target of the scene's follow camera; while it carries an item it can use, the touch controls show
// the use button, and they hide it again when the hands let go or the player dies. On every other
// peer it does nothing: there the player moves by the network's snapshots.

#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/net/NetworkBehaviour.hpp"

class Hands;

namespace Kelp {

class Player;

class PlayerInput final : public engine::NetworkBehaviour {
public:
    // Listeners of the player health's death and of the hands.
    void HealthOnDied();
    void HandsOnChanged(bool hasItem);

    // The axes as last read, x horizontal and y vertical.
    engine::Vector2 directionalInput() const { return m_directionalInput; }

    void Start() override;
    void OnStartLocalPlayer() override;
    void Update() override;
    void Describe(nlohmann::json& out) const override;

private:
    void SetUseButtonActive(bool active) const;

    engine::Ref<Player> m_player;
    engine::Ref<Hands> m_hands;
    engine::Vector2 m_directionalInput;
    engine::Subscription m_died;
    engine::Subscription m_handsChanged;
};

} // namespace Kelp
