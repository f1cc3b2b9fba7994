/*
 * Turns button clicks and direct calls into one on/off state, kept in step with the check object
 * and reported to listeners. Exclusive toggles find each other through their shared parent, so no
 * group object is needed.
 */
#include "game/editor/PaletteToggle.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"

#include <nlohmann/json.hpp>

void PaletteToggle::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>()) {
        m_clicks = button->onClick().Add([this] { OnClick(); });
    }
    ShowState();
}

void PaletteToggle::Bind(std::function<void(bool)> action) {
    m_bound.push_back(m_onValueChanged.Add(std::move(action)));
}

void PaletteToggle::OnClick() {
    setIsOn(m_exclusive || !m_isOn);
}

void PaletteToggle::setIsOn(bool on) {
    if (on && m_exclusive) {
        if (engine::Transform* parent = transform().parent()) {
            for (engine::Transform* child : parent->children()) {
                auto* sibling = child->gameObject().GetComponent<PaletteToggle>();
                // Turning a sibling off never enters this branch again, so the calls cannot loop.
                // Its "off" event is raised before this toggle's "on".
                if (sibling != nullptr && sibling != this && sibling->m_exclusive) {
                    sibling->setIsOn(false);
                }
            }
        }
    }
    if (on == m_isOn) {
        return;
    }
    // The state is stored before the event, so a listener that reads isOn sees the new value.
    m_isOn = on;
    ShowState();
    m_onValueChanged.Invoke(on);
}

void PaletteToggle::setIsOnWithoutNotify(bool on) {
    m_isOn = on;
    ShowState();
}

void PaletteToggle::ShowState() const {
    if (engine::GameObject* check = m_check.get()) {
        check->SetActive(m_isOn);
    }
}

void PaletteToggle::Describe(nlohmann::json& out) const {
    out["isOn"] = m_isOn;
}
