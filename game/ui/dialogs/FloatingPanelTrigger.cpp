/*
 * Passes trigger enter and exit on to the panel, and does nothing when the panel reference is
 * empty.
 */
#include "game/ui/dialogs/FloatingPanelTrigger.hpp"

void FloatingPanelTrigger::OnTriggerEnter2D(engine::Collider2D& /*other*/) {
    if (FloatingPanel* panel = m_floatingPanel.get()) {
        panel->Show();
    }
}

void FloatingPanelTrigger::OnTriggerExit2D(engine::Collider2D& /*other*/) {
    if (FloatingPanel* panel = m_floatingPanel.get()) {
        panel->Hide();
    }
}
