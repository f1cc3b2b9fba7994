#pragma once
// Sizes a group of on-screen controls by the player's "controls scale" setting: the group's object is
// scaled uniformly to setting x 0.125 + 0.5, so a setting of 0 gives half size and 4 full size. It
// applies the setting when created and again whenever the settings change (the bus event
// `OnSettingsUpdated`). The group scales about its pivot, so a group pinned to a screen corner stays
// in that corner.

#include "game/core/bus/Messenger.hpp"

#include "engine/core/Component.hpp"

class ControlsScaler final : public engine::Component, public Messenger::Listener {
public:
    // The group's scale for a controls-scale setting.
    static float ScaleFor(float controlsScale) { return controlsScale * 0.125f + 0.5f; }

    void OnSettingsUpdated();

    void Awake() override;
    const Messenger::HandlerTable& handlerTable() const override;
};
