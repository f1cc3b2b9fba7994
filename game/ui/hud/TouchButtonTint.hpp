#pragma once
// Darkens a touch button's picture while a finger holds the control on the same object (an on-screen
// button or an axis button), so a press shows under the thumb that covers most of it.

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine::ui {
class Graphic;
class OnScreenButton;
} // namespace engine::ui

class SimpleAxis;

class TouchButtonTint final : public engine::Component {
public:
    static constexpr engine::Color HELD_TINT{0.7f, 0.74f, 0.84f, 1.0f};

    bool held() const;

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::ui::Graphic> m_picture;
    engine::Ref<engine::ui::OnScreenButton> m_button;
    engine::Ref<SimpleAxis> m_axis;
};
