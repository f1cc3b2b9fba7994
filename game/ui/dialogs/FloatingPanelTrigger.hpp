#pragma once
// Shows its floating panel while anything its physics layers let in stands in this object's trigger.

#include "game/ui/dialogs/FloatingPanel.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

class FloatingPanelTrigger : public engine::Component {
public:
    // Setting.
    engine::Ref<FloatingPanel> m_floatingPanel;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};
