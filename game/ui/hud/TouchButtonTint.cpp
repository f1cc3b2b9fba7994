/*
 * Polls the control components beside it every frame and writes the resulting tint to the picture,
 * so it needs no press or release events.
 */
#include "game/ui/hud/TouchButtonTint.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/OnScreenButton.hpp"
#include "game/core/utils/ComponentExtensions.hpp"
#include "game/ui/hud/SimpleAxis.hpp"

void TouchButtonTint::Awake() {
    // Only the picture is required; an absent button or axis simply counts as not held.
    m_picture = ComponentExtensions::GetRequiredComponent<engine::ui::Graphic>(*this);
    m_button = GetComponent<engine::ui::OnScreenButton>();
    m_axis = GetComponent<SimpleAxis>();
}

bool TouchButtonTint::held() const {
    return (m_button && m_button->isHeld()) || (m_axis && m_axis->isHeld());
}

void TouchButtonTint::Update() {
    if (engine::ui::Graphic* const picture = m_picture.get()) {
        picture->setTint(held() ? HELD_TINT : engine::Color::white());
    }
}
