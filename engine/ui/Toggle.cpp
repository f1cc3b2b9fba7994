/*
 * Clicks and callers' changes both go through setIsOn, and every path that alters the state or the
 * check graphic ends in ShowState, which keeps the two matched.
 */
#include "engine/ui/Toggle.hpp"

#include "engine/core/Assert.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine::ui {

void Toggle::Awake() {
    m_button = GetComponent<Button>();
    ZET_ASSERT(m_button,
               "A Toggle takes its clicks from a Button on its object; add one before the toggle wakes");
    if (Button* button = m_button.get()) {
        m_clicks = button->onClick().Add([this] { setIsOn(!m_isOn); });
    }
    ShowState();
}

void Toggle::setIsOn(bool on) {
    // Setting the current state again raises nothing, so a listener that echoes the value back
    // does not loop.
    if (on == m_isOn) {
        return;
    }
    setIsOnWithoutNotify(on);
    // Listeners run last, so isOn() and the check graphic already show the new state.
    m_onValueChanged.Invoke(m_isOn);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    m_isOn = on;
    ShowState();
}

bool Toggle::interactable() const {
    return m_button && m_button->interactable();
}

void Toggle::setInteractable(bool interactable) {
    if (Button* button = m_button.get()) {
        button->setInteractable(interactable);
    }
}

void Toggle::setCheckGraphic(Graphic* graphic) {
    m_check = graphic;
    ShowState();
}

Graphic* Toggle::targetGraphic() const {
    // Before Awake has found the button, this falls back to the object's own graphic.
    return m_button ? m_button->targetGraphic() : GetComponent<Graphic>();
}

void Toggle::ShowState() {
    if (Graphic* check = m_check.get()) {
        check->gameObject().SetActive(m_isOn);
    }
}

} // namespace engine::ui
