/*
 * Hands this toggle's value to the editor core when the toggle turns on, and again on enable and
 * start if it is on already.
 */
#include "game/editor/ToggleItemSelector.hpp"

#include "game/editor/MapEditorCore.hpp"
#include "game/editor/PaletteToggle.hpp"

void ToggleItemSelector::Awake() {
    m_toggle = GetComponent<PaletteToggle>();
    if (PaletteToggle* toggle = m_toggle.get()) {
        m_changed = toggle->onValueChanged().Add([this](bool on) {
            if (on) {
                Select();
            }
        });
    }
}

// Being enabled again raises no toggle event, so a palette that reappears has to send its chosen
// value from here.
void ToggleItemSelector::OnEnable() {
    Select();
}

void ToggleItemSelector::Start() {
    Select();
}

void ToggleItemSelector::Select() const {
    MapEditorCore* core = m_mapEditorCore.get();
    const PaletteToggle* toggle = m_toggle.get();
    if (core != nullptr && toggle != nullptr && toggle->isOn() && !m_tileData.empty()) {
        core->SetCurrentItem(m_tileData[0]);
    }
}
