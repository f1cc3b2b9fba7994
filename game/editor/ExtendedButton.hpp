#pragma once
// A control that reports the moment a pointer presses it and the moment that pointer lifts, for
// actions that last while a finger holds a control.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/ui/PointerHandler.hpp"

class ExtendedButton : public engine::Component, public engine::ui::PointerHandler {
public:
    engine::Event<> m_onPointerDown;
    engine::Event<> m_onPointerUp;

    void OnPointerDown(const engine::ui::PointerEventData& /*pointer*/) override { m_onPointerDown.Invoke(); }
    void OnPointerUp(const engine::ui::PointerEventData& /*pointer*/) override { m_onPointerUp.Invoke(); }
};
