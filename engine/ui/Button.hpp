#pragma once
// A clickable widget: raises `onClick` when a pointer goes down and comes up over it, and tints its
// target graphic (by default the graphic on its own object) while a pointer presses it and while it is
// not interactable. Several fingers may press it at once; it shows pressed while any of them is down
// over it, and each finger that lifts over it clicks it.

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/PointerHandler.hpp"

#include <set>

namespace engine::ui {

class Graphic;

class Button final : public Component, public PointerHandler {
public:
    Event<>& onClick() { return m_onClick; }

    bool interactable() const { return m_interactable; }
    void setInteractable(bool interactable);
    Color normalColor() const { return m_normalColor; }
    void setNormalColor(Color color);
    Color pressedColor() const { return m_pressedColor; }
    void setPressedColor(Color color);
    Color disabledColor() const { return m_disabledColor; }
    void setDisabledColor(Color color);
    // None: the graphic on the button's own object.
    void setTargetGraphic(Graphic* graphic);
    // The graphic the button tints: the one set, else the graphic on its own object, else none.
    Graphic* targetGraphic() const;
    bool isPressed() const;

    void OnPointerEnter(const PointerEventData& pointer) override;
    void OnPointerExit(const PointerEventData& pointer) override;
    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;
    void OnPointerClick(const PointerEventData& pointer) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowState();

    Event<> m_onClick;
    bool m_interactable = true;
    Color m_normalColor = Color::white();
    Color m_pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color m_disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Ref<Graphic> m_targetGraphic;
    std::set<int> m_pressing; // pointers that went down on the button and are still down
    std::set<int> m_over;     // pointers over the button
};

} // namespace engine::ui
