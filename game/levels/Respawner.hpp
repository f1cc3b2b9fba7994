#pragma once
// Brings this device's player back after it died: half a second (game time) after the bus event
// "ClientLocalOnPlayerDied", raised only on the device that owns the player, the first fresh input
// (a direction pressed, or the jump or hands button going down) asks the server for a new player
// object, made at a start position. A direction already held when the respawn becomes possible counts
// only after it has been released, so a player who died running is not thrown back in at once.

#include "game/core/bus/Messenger.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"

class Respawner final : public engine::Component, public Messenger::Listener {
public:
    // Seconds of game time between the death and the first input that counts.
    static constexpr float DELAY = 0.5f;

    bool CanRespawn() const { return m_canRespawn; }

    // Handler of "ClientLocalOnPlayerDied".
    void OnPlayerDied();
    void AllowRespawn();
    // Client: asks for a new player object when this device has none.
    void RespawnPlayer();

    const Messenger::HandlerTable& handlerTable() const override;
    void Awake() override;
    void Update() override;
    void Describe(nlohmann::json& out) const override;

private:
    engine::Routine AllowLater();
    // Whether the axis counts as a fresh press now; keeps `held` up to date.
    static bool FreshPress(float axis, bool& held);

    bool m_canRespawn = false;
    bool m_horizontalDown = true;
    bool m_verticalDown = true;
};
