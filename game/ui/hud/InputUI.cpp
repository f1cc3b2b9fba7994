/*
 * Hides the use button on creation, before publishing itself as Instance; an unset button is
 * skipped without error.
 */
#include "game/ui/hud/InputUI.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"

void InputUI::Awake() {
    SetUseButtonActive(false);
    Instance = this;
}

void InputUI::SetUseButtonActive(bool active) {
    if (engine::ui::Image* const button = m_useButton.get()) {
        button->gameObject().SetActive(active);
    }
}
