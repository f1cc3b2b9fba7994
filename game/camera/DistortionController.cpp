/*
 * Registers on the bus, finds the `Distortion` on its object and applies the saved setting once by
 * hand, since the event only reports later changes.
 */
#include "game/camera/DistortionController.hpp"

#include "game/camera/Distortion.hpp"
#include "game/core/data/Context.hpp"
#include "game/core/utils/ComponentExtensions.hpp"

void DistortionController::Start() {
    Messenger::RegisterAll(this);
    m_distortion = ComponentExtensions::GetRequiredComponent<Distortion>(*this);
    // Must follow the lookup above, because the handler does nothing while `m_distortion` is
    // unset.
    OnSettingsUpdated();
}

const Messenger::HandlerTable& DistortionController::handlerTable() const {
    static const Messenger::HandlerTable table{
        {Events::OnSettingsUpdated, &DistortionController::OnSettingsUpdated},
    };
    return table;
}

void DistortionController::OnSettingsUpdated() {
    if (m_distortion) {
        m_distortion->setEnabled(Context::Data().Settings().m_distortion);
    }
}
