#pragma once
// The map editor's state and painting: the layer being painted, the tile value being painted, the
// mode (view: the camera moves; draw: one finger paints), and what painting, clearing and hiding do
// to the current layer. Every change of a cell goes through here into the undo history.
//
// Without a current layer (none chosen yet, or a name the group lacks) painting, clearing and hiding
// do nothing.

#include "game/editor/MapEditHistory.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/tilemap/TileData.hpp"

#include <cstdint>
#include <string_view>

namespace engine {
class TileLayer;
class TileLayerGroup;
} // namespace engine

class PaletteToggle;

enum class EditorState : std::int32_t { View = 0, Draw = 1 };

class MapEditorCore : public engine::Component {
public:
    // Settings.
    engine::Ref<engine::TileLayerGroup> m_tilemapGroup;
    // Shows, and sets, whether the current layer is visible.
    engine::Ref<PaletteToggle> m_hideLayerToggle;
    // The panel shown only in draw mode.
    engine::Ref<engine::GameObject> m_ui;

    ::EditorState EditorState() const { return m_editorState; }
    engine::TileLayer* CurrentTilemap() const;
    std::uint32_t CurrentTileData() const { return m_currentTileData; }

    void SetCurrentLayer(std::string_view layer);
    void SetCurrentItem(std::uint32_t tileData);
    // Writes the current value into the current layer's cell under `pos` (world units); the layer is
    // drawn again at the end of the frame.
    void SetTile(engine::Vector2 pos);
    void ClearLayer();
    void SetLayerVisibility(bool value);
    void ChangeEditorState(bool state);

    // A stroke: the cells painted between these two calls are one undo step.
    void BeginStroke();
    void EndStroke();
    // Puts back the cells the open stroke painted: a second finger came down, so it was no stroke.
    void CancelStroke();
    bool Undo();
    bool Redo();
    const MapEditHistory& History() const { return m_history; }

    void Start() override;
    void Describe(nlohmann::json& out) const override;

private:
    // Writes one cell and records the change; nothing when the value is already there.
    void Write(engine::TileLayer& layer, int x, int y, engine::TileData value);
    // Writes `before` (undo) or `after` (redo) of every change of a step, the last change first when
    // undoing.
    void Apply(const MapEditHistory::Step& step, bool undo);

    engine::Ref<engine::TileLayer> m_currentTilemap;
    std::uint32_t m_currentTileData = engine::TileData::EMPTY_VALUE;
    ::EditorState m_editorState = ::EditorState::View;
    MapEditHistory m_history;
};
