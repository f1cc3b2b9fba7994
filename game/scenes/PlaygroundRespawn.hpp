#pragma once
// Brings this device's player back in a playground: when its own player has died (the bus event
// "ClientLocalOnPlayerDied", raised only on the device that owns the player), it asks the server for
// a new player object `m_delay` seconds later (game time), made at a start position. Each device
// does this for its own player.

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "game/core/bus/Messenger.hpp"

class PlaygroundRespawn final : public engine::Component, public Messenger::Listener {
public:
    // Setting, seconds of game time.
    float m_delay = 2.0f;

    // Handler of "ClientLocalOnPlayerDied".
    void OnLocalPlayerDied();

    const Messenger::HandlerTable& handlerTable() const override;
    void Awake() override;

private:
    engine::Routine Respawn();
};
