#pragma once
// The touch controls' switch for the use button: the button shows only while the player carries an
// item it can use, so it starts hidden. One per scene (a scene singleton), on the touch controls'
// canvas; the player's input shows and hides the button through it.

#include "engine/core/Ref.hpp"
#include "game/core/singletons/SceneSingleton.hpp"

namespace engine::ui {
class Image;
}

class InputUI final : public SceneSingleton<InputUI> {
public:
    // Settings: the pictures of the touch buttons, each on its control's object.
    engine::Ref<engine::ui::Image> m_leftButton;
    engine::Ref<engine::ui::Image> m_rightButton;
    engine::Ref<engine::ui::Image> m_jumpButton;
    engine::Ref<engine::ui::Image> m_useButton;
    engine::Ref<engine::ui::Image> m_pickButton;

    // Shows or hides the use button's object.
    void SetUseButtonActive(bool active);

    void Awake() override;
};
