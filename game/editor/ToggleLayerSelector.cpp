/*
 * Follows its toggle: the palette panel is shown or hidden with each change, but the core is told
 * only when the toggle turns on, since the newly chosen toggle names the next layer.
 */
#include "game/editor/ToggleLayerSelector.hpp"

#include "game/editor/MapEditorCore.hpp"
#include "game/editor/PaletteToggle.hpp"

#include "engine/core/GameObject.hpp"

void ToggleLayerSelector::Awake() {
    m_toggle = GetComponent<PaletteToggle>();
    if (PaletteToggle* toggle = m_toggle.get()) {
        m_changed = toggle->onValueChanged().Add([this](bool on) { OnToggleChanged(on); });
    }
}

// Applies the initial state, for which no event comes; this hides the palettes of layers that are
// off.
void ToggleLayerSelector::Start() {
    if (const PaletteToggle* toggle = m_toggle.get()) {
        OnToggleChanged(toggle->isOn());
    }
}

void ToggleLayerSelector::OnToggleChanged(bool on) const {
    if (engine::GameObject* panel = m_itemsPanel.get()) {
        panel->SetActive(on);
    }
    if (MapEditorCore* core = m_mapEditorCore.get(); core != nullptr && on) {
        core->SetCurrentLayer(m_layerName);
    }
}
