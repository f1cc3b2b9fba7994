#pragma once
// Feeds the named controls "Horizontal" and "Jump" (keyboard, gamepad, on-screen or scripted) to the
// player's movement on the device that owns the player; elsewhere it does nothing. A stand-in for
// the full player input, which also drives the hands and the camera.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace Kelp {
class Player;
}

class PlayerControlsDriver final : public engine::Component {
public:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<Kelp::Player> m_player;
};
