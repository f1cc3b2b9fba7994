/*
 * Turns pointer events into one axis value, using the set of pointers that hold the button. Only
 * the first to hold and the last to let go write to the axis. The instance id names this button as
 * the source.
 */
#include "game/ui/hud/SimpleAxis.hpp"

#include "engine/input/Input.hpp"

using engine::ui::PointerEventData;

void SimpleAxis::OnPointerEnter(const PointerEventData& pointer) {
    // A touch enters as it touches down; the mouse also enters by merely hovering.
    const bool pressing =
        pointer.pointerId != PointerEventData::MOUSE_POINTER_ID || engine::Input::GetMouseButton(0);
    if (m_overlapInput && pressing) {
        Hold(pointer.pointerId);
    }
}

void SimpleAxis::OnPointerExit(const PointerEventData& pointer) {
    if (m_overlapInput) {
        LetGo(pointer.pointerId);
    }
}

void SimpleAxis::OnPointerDown(const PointerEventData& pointer) {
    Hold(pointer.pointerId);
}

void SimpleAxis::OnPointerUp(const PointerEventData& pointer) {
    LetGo(pointer.pointerId);
}

void SimpleAxis::OnDisable() {
    m_pointers.clear();
    // Drops this button's source altogether, as no lift may arrive once it is disabled.
    engine::Input::ReleaseVirtualSource(instanceId());
}

void SimpleAxis::Hold(int pointerId) {
    // A touch can report both enter and press; the set counts it once, so one lift is enough to
    // let go.
    if (m_pointers.insert(pointerId).second && m_pointers.size() == 1) {
        engine::Input::SetVirtualAxis(m_axisName, m_value, instanceId());
    }
}

void SimpleAxis::LetGo(int pointerId) {
    if (m_pointers.erase(pointerId) > 0 && m_pointers.empty()) {
        engine::Input::SetVirtualAxis(m_axisName, 0.0f, instanceId());
    }
}
