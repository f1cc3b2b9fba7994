/*
 * Scales its object evenly in x and y by the saved setting, once by hand in Awake after
 * registering on the bus and then on each settings event; z stays 1.
 */
#include "game/ui/hud/ControlsScaler.hpp"

#include "engine/core/Transform.hpp"
#include "game/core/data/Context.hpp"

void ControlsScaler::Awake() {
    Messenger::RegisterAll(this);
    OnSettingsUpdated();
}

const Messenger::HandlerTable& ControlsScaler::handlerTable() const {
    static const Messenger::HandlerTable table{
        {Events::OnSettingsUpdated, &ControlsScaler::OnSettingsUpdated},
    };
    return table;
}

void ControlsScaler::OnSettingsUpdated() {
    const float scale = ScaleFor(Context::Data().Settings().m_controlsScale);
    transform().setLocalScale({scale, scale, 1.0f});
}
