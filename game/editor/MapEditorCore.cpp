/*
 * Changes tiles of the current layer and keeps the undo history in step with them. Painting goes
 * through Write, which sets the tile and records the old and new value; ClearLayer records the
 * filled cells itself and then empties the layer. Undo, Redo and CancelStroke take a step from the
 * history and hand it to Apply, which writes to the layers directly, so that replaying a step is
 * not recorded as a new change.
 */
#include "game/editor/MapEditorCore.hpp"

#include "game/editor/PaletteToggle.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tilemap/TileLayer.hpp"
#include "engine/tilemap/TileLayerGroup.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

engine::TileLayer* MapEditorCore::CurrentTilemap() const {
    return m_currentTilemap.get();
}

void MapEditorCore::Start() {
    if (engine::GameObject* ui = m_ui.get()) {
        ui->SetActive(m_editorState == ::EditorState::Draw);
    }
}

void MapEditorCore::SetCurrentLayer(std::string_view layer) {
    const engine::TileLayerGroup* group = m_tilemapGroup.get();
    if (group == nullptr) {
        return;
    }
    m_currentTilemap = group->FindLayer(layer);
    const engine::TileLayer* current = m_currentTilemap.get();
    if (PaletteToggle* hide = m_hideLayerToggle.get(); hide != nullptr && current != nullptr) {
        // The toggle reads "hidden": on while the layer is not drawn.
        hide->setIsOnWithoutNotify(!current->visible());
    }
}

void MapEditorCore::SetCurrentItem(std::uint32_t tileData) {
    m_currentTileData = tileData;
}

void MapEditorCore::Write(engine::TileLayer& layer, int x, int y, engine::TileData value) {
    const engine::TileData before = layer.GetTile(x, y);
    // An unchanged cell is left out of the history, since Record would drop the redo steps and
    // raise the revision for nothing.
    if (before == value) {
        return;
    }
    layer.SetTile(x, y, value);
    m_history.Record({layer.gameObject().name(), x, y, before.value, value.value});
}

void MapEditorCore::SetTile(engine::Vector2 pos) {
    engine::TileLayer* layer = m_currentTilemap.get();
    if (layer == nullptr) {
        return;
    }
    const engine::TileCoord cell = layer->CellAtWorld(pos);
    Write(*layer, cell.x, cell.y, engine::TileData{m_currentTileData});
    layer->RequestRebuild();
}

void MapEditorCore::ClearLayer() {
    engine::TileLayer* layer = m_currentTilemap.get();
    if (layer == nullptr) {
        return;
    }
    // Begin keeps an open step open, so a stroke under way is closed first; otherwise the clear
    // would join it.
    m_history.End();
    m_history.Begin();
    // The used cells only: a layer's extent may span far more cells than it holds.
    const std::string name = layer->gameObject().name();
    for (const auto& [chunk, cells] : layer->grid().chunks()) {
        const engine::TileCoord origin = engine::TileGrid::ChunkOrigin(chunk);
        for (int i = 0; i < engine::TileGrid::CHUNK_CELLS; ++i) {
            const engine::TileData value{cells.cells[static_cast<std::size_t>(i)]};
            if (!value.isEmpty()) {
                // The values are recorded before Clear wipes them. The index runs along x first:
                // were CHUNK_SIZE 16, index 35 would be x 3, y 2 from the chunk's origin.
                m_history.Record({name, origin.x + i % engine::TileGrid::CHUNK_SIZE,
                                  origin.y + i / engine::TileGrid::CHUNK_SIZE, value.value,
                                  engine::TileData::EMPTY_VALUE});
            }
        }
    }
    m_history.End();
    layer->Clear();
    layer->RequestRebuild();
}

void MapEditorCore::SetLayerVisibility(bool value) {
    if (engine::TileLayer* layer = m_currentTilemap.get()) {
        layer->setVisible(value);
    }
}

void MapEditorCore::ChangeEditorState(bool state) {
    m_editorState = state ? ::EditorState::Draw : ::EditorState::View;
    if (engine::GameObject* ui = m_ui.get()) {
        ui->SetActive(state);
    }
}

void MapEditorCore::BeginStroke() {
    m_history.End();
    m_history.Begin();
}

void MapEditorCore::EndStroke() {
    m_history.End();
}

void MapEditorCore::CancelStroke() {
    // Outside a stroke there is nothing to put back, and finished steps stay as they are.
    if (m_history.InStep()) {
        Apply(m_history.Abandon(), true);
    }
}

void MapEditorCore::Apply(const MapEditHistory::Step& step, bool undo) {
    const engine::TileLayerGroup* group = m_tilemapGroup.get();
    if (group == nullptr) {
        return;
    }
    const auto write = [group, undo](const CellChange& change) {
        // Layers are looked up by the name stored with the change, so a step can be undone while
        // another layer is current; a name the group lacks is skipped.
        if (engine::TileLayer* layer = group->FindLayer(change.layer)) {
            layer->SetTile(change.x, change.y, engine::TileData{undo ? change.before : change.after});
            layer->RequestRebuild();
        }
    };
    if (undo) {
        std::for_each(step.rbegin(), step.rend(), write);
    } else {
        std::for_each(step.begin(), step.end(), write);
    }
}

bool MapEditorCore::Undo() {
    // Closing the step first turns a stroke under way into the newest step, which is then the one
    // undone.
    m_history.End();
    if (!m_history.CanUndo()) {
        return false;
    }
    Apply(m_history.TakeUndo(), true);
    return true;
}

bool MapEditorCore::Redo() {
    // A stroke closed here that painted something has already emptied the redo list through
    // Record, so the call then returns false.
    m_history.End();
    if (!m_history.CanRedo()) {
        return false;
    }
    Apply(m_history.TakeRedo(), false);
    return true;
}

void MapEditorCore::Describe(nlohmann::json& out) const {
    out["state"] = m_editorState == ::EditorState::Draw ? "Draw" : "View";
    const engine::TileLayer* layer = m_currentTilemap.get();
    out["layer"] = layer != nullptr ? nlohmann::json(layer->gameObject().name()) : nlohmann::json(nullptr);
    out["tileData"] = m_currentTileData;
    out["undoSteps"] = m_history.UndoCount();
    out["canRedo"] = m_history.CanRedo();
}
