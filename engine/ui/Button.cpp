/*
 * Keeps the ids of the pointers that press the button and of those over it, and derives the
 * pressed look from the overlap of the two sets. Each change to a set, a colour, the target or the
 * interactable flag ends in ShowState, which works out the tint afresh.
 */
#include "engine/ui/Button.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Graphic.hpp"

#include <algorithm>

namespace engine::ui {

void Button::setInteractable(bool interactable) {
    m_interactable = interactable;
    ShowState();
}

void Button::setNormalColor(Color color) {
    m_normalColor = color;
    ShowState();
}

void Button::setPressedColor(Color color) {
    m_pressedColor = color;
    ShowState();
}

void Button::setDisabledColor(Color color) {
    m_disabledColor = color;
    ShowState();
}

void Button::setTargetGraphic(Graphic* graphic) {
    m_targetGraphic = graphic;
    ShowState();
}

Graphic* Button::targetGraphic() const {
    return m_targetGraphic ? m_targetGraphic.get() : GetComponent<Graphic>();
}

bool Button::isPressed() const {
    // One and the same pointer must be in both sets: with finger 1 pressing but slid off and
    // finger 2 merely over the button, the result is false.
    return std::ranges::any_of(m_pressing, [this](int pointer) { return m_over.contains(pointer); });
}

void Button::OnPointerEnter(const PointerEventData& pointer) {
    m_over.insert(pointer.pointerId);
    ShowState();
}

void Button::OnPointerExit(const PointerEventData& pointer) {
    m_over.erase(pointer.pointerId);
    ShowState();
}

// Recorded even while not interactable, so a button made interactable during a press shows pressed
// at once.
void Button::OnPointerDown(const PointerEventData& pointer) {
    m_pressing.insert(pointer.pointerId);
    ShowState();
}

void Button::OnPointerUp(const PointerEventData& pointer) {
    m_pressing.erase(pointer.pointerId);
    ShowState();
}

void Button::OnPointerClick(const PointerEventData& /*pointer*/) {
    if (m_interactable) {
        m_onClick.Invoke();
    }
}

void Button::OnEnable() {
    ShowState();
}

void Button::OnDisable() {
    // Pointers are not followed while disabled; a press does not survive it.
    m_pressing.clear();
    // Both sets are emptied before the tint is chosen, so the graphic is not left in the pressed
    // colour.
    m_over.clear();
    ShowState();
}

void Button::ShowState() {
    Graphic* target = targetGraphic();
    if (target == nullptr) {
        return;
    }
    // Not being interactable outranks a press.
    target->setTint(!m_interactable ? m_disabledColor : isPressed() ? m_pressedColor : m_normalColor);
}

} // namespace engine::ui
