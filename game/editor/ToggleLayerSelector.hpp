#pragma once
// A layer toggle: while it is on, its layer is the one painted and its palette is shown. In an
// exclusive set of these, exactly one layer and its palette are active.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"

#include <string>

class MapEditorCore;
class PaletteToggle;

class ToggleLayerSelector : public engine::Component {
public:
    // Settings.
    std::string m_layerName;
    engine::Ref<MapEditorCore> m_mapEditorCore;
    // The palette of this layer.
    engine::Ref<engine::GameObject> m_itemsPanel;

    void Awake() override;
    void Start() override;

private:
    void OnToggleChanged(bool on) const;

    engine::Ref<PaletteToggle> m_toggle;
    engine::Subscription m_changed;
};
