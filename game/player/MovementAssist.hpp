#pragma once
// Switches the movement assist of its player and of the scene's play camera by the player's saved
// setting: when created and whenever the settings change (the bus event `OnSettingsUpdated`).

#include "game/core/bus/Messenger.hpp"

#include "engine/core/Component.hpp"

class MovementAssist final : public engine::Component, public Messenger::Listener {
public:
    void OnSettingsUpdated();

    void Start() override;
    const Messenger::HandlerTable& handlerTable() const override;
};
