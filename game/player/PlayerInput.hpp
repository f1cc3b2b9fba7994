#pragma once
// The controls of the player, on the device that owns it.
//
// Every frame it reads the named controls "Horizontal", "Vertical" and "Jump" (keys, gamepad,
// on-screen touch controls and scripted input all drive the same names) and hands them to the
// movement: the axes as the directional input, the jump button's press and release as the jump's
// start and its early cut. When this player becomes the device's local player it makes itself the
// target of the scene's follow camera, and it hides the touch controls' use button when the player
// dies. On every other peer it does nothing: there the player moves by the network's snapshots.

#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/net/NetworkBehaviour.hpp"

namespace Kelp {

class Player;

class PlayerInput final : public engine::NetworkBehaviour {
public:
    // Listener of the player health's death.
    void HealthOnDied();

    // The axes as last read, x horizontal and y vertical.
    engine::Vector2 directionalInput() const { return m_directionalInput; }

    void Start() override;
    void OnStartLocalPlayer() override;
    void Update() override;
    void Describe(nlohmann::json& out) const override;

private:
    engine::Ref<Player> m_player;
    engine::Vector2 m_directionalInput;
};

} // namespace Kelp
