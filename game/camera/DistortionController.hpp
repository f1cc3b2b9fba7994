#pragma once
// Switches the camera's lens effect on and off with the player's "effects" setting: when the scene
// starts, and again whenever the settings change (the bus event `OnSettingsUpdated`).

#include "game/core/bus/Messenger.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

class Distortion;

class DistortionController : public engine::Component, public Messenger::Listener {
public:
    // Enables the `Distortion` on this object exactly when the saved setting is on.
    void OnSettingsUpdated();

    void Start() override;
    const Messenger::HandlerTable& handlerTable() const override;

private:
    engine::Ref<Distortion> m_distortion;
};
