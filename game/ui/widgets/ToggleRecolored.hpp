#pragma once
// Colours the target graphic of the engine toggle on its object by the toggle's state: `m_onColor`
// while on, `m_offColor` while off, from its start and on every change.

#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"

namespace engine::ui {
class Toggle;
}

class ToggleRecolored final : public engine::Component {
public:
    // Settings.
    engine::Color m_onColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color m_offColor{1.0f, 1.0f, 1.0f, 1.0f};

    void Awake() override;
    void Start() override;

private:
    void Recolor(bool on);

    engine::Ref<engine::ui::Toggle> m_toggle;
    engine::Subscription m_changes;
};
