/*
 * Subscribes in `Awake` but paints first in `Start`, so a change between the two is already heard.
 */
#include "game/ui/widgets/ToggleRecolored.hpp"

#include "engine/ui/Graphic.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/core/utils/ComponentExtensions.hpp"

void ToggleRecolored::Awake() {
    m_toggle = ComponentExtensions::GetRequiredComponent<engine::ui::Toggle>(*this);
    if (engine::ui::Toggle* const toggle = m_toggle.get()) {
        m_changes = toggle->onValueChanged().Add([this](bool on) { Recolor(on); });
    }
}

void ToggleRecolored::Start() {
    if (const engine::ui::Toggle* const toggle = m_toggle.get()) {
        Recolor(toggle->isOn());
    }
}

void ToggleRecolored::Recolor(bool on) {
    if (const engine::ui::Toggle* const toggle = m_toggle.get()) {
        // The target is fetched on each call, so a replaced graphic takes its colour at the next
        // change; a null one is skipped.
        if (engine::ui::Graphic* const target = toggle->targetGraphic()) {
            target->setColor(on ? m_onColor : m_offColor);
        }
    }
}
