#pragma once
// Spins its object for ever, a turn every 5 seconds of real time (clockwise), so a waiting spinner
// keeps turning while the game is paused.

#include "engine/core/Component.hpp"

class Rotator final : public engine::Component {
public:
    // Degrees of one loop and its length in seconds.
    static constexpr float TURN = -359.0f;
    static constexpr float TURN_TIME = 5.0f;

    void Start() override;
};
