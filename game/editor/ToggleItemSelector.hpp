#pragma once
// A palette toggle: while it is on, the editor paints its tile value (0xFFFFFFFF, the empty value, is
// the eraser). `m_tileset` is the tile set the value belongs to, for showing its picture.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"
#include "engine/tilemap/TileData.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class TileSet;
}

class MapEditorCore;
class PaletteToggle;

class ToggleItemSelector : public engine::Component {
public:
    // Settings: element 0 is the value this toggle selects.
    std::vector<std::uint32_t> m_tileData{engine::TileData::EMPTY_VALUE};
    engine::Ref<MapEditorCore> m_mapEditorCore;
    std::shared_ptr<const engine::TileSet> m_tileset;

    const std::vector<std::uint32_t>& TileData() const { return m_tileData; }
    void setTileData(std::vector<std::uint32_t> tileData) { m_tileData = std::move(tileData); }
    const std::shared_ptr<const engine::TileSet>& Tileset() const { return m_tileset; }
    void setTileset(std::shared_ptr<const engine::TileSet> tileset) { m_tileset = std::move(tileset); }

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    // Makes this toggle's value the one painted, when the toggle is on.
    void Select() const;

    engine::Ref<PaletteToggle> m_toggle;
    engine::Subscription m_changed;
};
