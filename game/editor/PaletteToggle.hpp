#pragma once
// A switch of the editor's controls: each click of the button on its object flips it (a member of an
// exclusive set turns on and its siblings off, and a click on the one that is on leaves it on), the
// check object is shown exactly while it is on, and `onValueChanged` is raised with each new state.
//
// An exclusive set is the exclusive toggles under one parent: the layer toggles, the palette of one
// layer. The toggle needs a button on its object.

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"

#include <functional>
#include <vector>

namespace engine::ui {
class Button;
}

class PaletteToggle : public engine::Component {
public:
    // Settings.
    engine::Ref<engine::GameObject> m_check;
    bool m_exclusive = false;

    engine::Event<bool>& onValueChanged() { return m_onValueChanged; }
    // Runs `action` with each new state for as long as the toggle lives: what a control of the scene
    // does. Actions reach other objects through weak handles.
    void Bind(std::function<void(bool)> action);

    bool isOn() const { return m_isOn; }
    // Raises `onValueChanged` when the state changes; an exclusive toggle turned on turns its
    // siblings off first.
    void setIsOn(bool on);
    // The same without raising `onValueChanged`: for showing a state the toggle does not decide.
    void setIsOnWithoutNotify(bool on);

    void Awake() override;
    void Describe(nlohmann::json& out) const override;

private:
    void OnClick();
    void ShowState() const;

    engine::Event<bool> m_onValueChanged;
    bool m_isOn = false;
    engine::Subscription m_clicks;
    std::vector<engine::Subscription> m_bound;
};
