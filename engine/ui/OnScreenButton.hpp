#pragma once
// An on-screen control that holds a named virtual button of `Input` ("Jump", "Hands", ...) while a
// finger holds it: the button goes down with the first finger that touches the control and up only when
// the last finger that touched it lifts, wherever the fingers have slid meanwhile. It never lets go by
// itself; disabling the control (or its object) releases it. The control drives the button as its own
// source, its instance id, so other controls and devices of the same name keep their own holds.

#include "engine/core/Component.hpp"
#include "engine/ui/PointerHandler.hpp"

#include <set>
#include <string>

namespace engine::ui {

class OnScreenButton final : public Component, public PointerHandler {
public:
    const std::string& buttonName() const { return m_buttonName; }
    // A control that is held moves its hold to the new name at once.
    void setButtonName(std::string name);
    bool isHeld() const { return !m_pointers.empty(); }

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;
    void OnDisable() override;

private:
    std::string m_buttonName = "Jump";
    std::set<int> m_pointers; // fingers that went down on the control and have not lifted
};

} // namespace engine::ui
