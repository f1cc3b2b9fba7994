#pragma once
// A button that flips between two labelled, coloured states: on, its image takes `m_onColor` and its
// title the text of the localization key `m_onText`; off, `m_offColor` and `m_offText`. A click flips
// the state, shows it and raises `m_stateChanged` with the new state; `SetState` shows a state without
// raising anything, for a window that shows a stored setting. The title follows language changes.
//
// The button is required on the toggle's object; the image and the title, when not set, are the first
// found on the object or below it.

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"

#include <string>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace Kelp::UI {

class Toggle final : public engine::Component {
public:
    // Settings.
    engine::Ref<engine::ui::Image> m_image;
    engine::Ref<engine::ui::Text> m_title;
    std::string m_onText = "ui.common.on";
    std::string m_offText = "ui.common.off";
    engine::Color m_onColor{0.56f, 0.82f, 0.42f, 1.0f};
    engine::Color m_offColor{0.89f, 0.92f, 0.95f, 1.0f};

    engine::Event<bool> m_stateChanged;

    bool IsToggled() const { return m_isToggled; }
    void SetState(bool state);
    bool Interactable() const;
    void Interactable(bool interactable);

    void Awake() override;
    void Start() override;

private:
    void OnClick();
    void ShowState();

    engine::Ref<engine::ui::Button> m_button;
    bool m_isToggled = false;
    engine::Subscription m_clicks;
    engine::Subscription m_languageChanges;
};

} // namespace Kelp::UI
