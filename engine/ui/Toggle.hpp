#pragma once
// A switch that is on or off: each click of the button on its object flips it, shows the check
// graphic exactly while it is on, and raises `onValueChanged` with the new state. The button gives
// the toggle its touch handling and its pressed and disabled tints; the toggle needs one on its object.
//
// `targetGraphic` is the graphic that shows the toggle as a whole (the button's, by default the
// graphic on its own object), the one recolouring helpers tint.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"

namespace engine::ui {

class Button;
class Graphic;

class Toggle final : public Component {
public:
    Event<bool>& onValueChanged() { return m_onValueChanged; }

    bool isOn() const { return m_isOn; }
    // Raises `onValueChanged` when the state changes.
    void setIsOn(bool on);
    // The same without raising `onValueChanged`: for showing a stored state when a window opens.
    void setIsOnWithoutNotify(bool on);
    bool interactable() const;
    void setInteractable(bool interactable);

    // Shown while on; its object is switched on and off.
    void setCheckGraphic(Graphic* graphic);
    Graphic* targetGraphic() const;

    void Awake() override;

private:
    void ShowState();

    Event<bool> m_onValueChanged;
    bool m_isOn = false;
    Ref<Button> m_button;
    Ref<Graphic> m_check;
    Subscription m_clicks;
};

} // namespace engine::ui
