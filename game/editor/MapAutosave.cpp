/*
 * Saves the edited map when its history revision differs from the last saved one. The check runs
 * at a fixed interval of unscaled time and once more on destruction, while a save message marks
 * the current revision as saved.
 */
#include "game/editor/MapAutosave.hpp"

#include "game/editor/MapEditorCore.hpp"
#include "game/levels/EditorManager.hpp"

#include "engine/core/Time.hpp"

#include <nlohmann/json.hpp>

const Messenger::HandlerTable& MapAutosave::handlerTable() const {
    static const Messenger::HandlerTable table{
        {Events::OnMapEditorSaveMap, &MapAutosave::OnMapEditorSaveMap}};
    return table;
}

void MapAutosave::Awake() {
    Messenger::RegisterAll(this);
}

std::uint64_t MapAutosave::Revision() const {
    const MapEditorCore* core = m_mapEditorCore.get();
    // Without an editor core the saved revision is returned, so nothing counts as changed and no
    // save is tried.
    return core != nullptr ? core->History().Revision() : m_savedRevision;
}

bool MapAutosave::SaveIfChanged() {
    if (Revision() == m_savedRevision) {
        return true;
    }
    EditorManager* manager = m_editorManager.get();
    // A failed save leaves m_savedRevision alone, so the map still counts as unsaved and a later
    // check tries again.
    if (manager == nullptr || !manager->Save()) {
        return false;
    }
    m_savedRevision = Revision();
    ++m_saves;
    return true;
}

void MapAutosave::OnMapEditorSaveMap() {
    m_savedRevision = Revision();
    // Restarts the wait, so the next automatic check comes a full interval after this message.
    m_sinceSave = 0.0f;
}

void MapAutosave::Update() {
    m_sinceSave += engine::Time::unscaledDeltaTime();
    if (m_sinceSave >= m_interval) {
        m_sinceSave = 0.0f;
        SaveIfChanged();
    }
}

void MapAutosave::OnDestroy() {
    SaveIfChanged();
}

void MapAutosave::Describe(nlohmann::json& out) const {
    out["autosaves"] = m_saves;
    out["unsaved"] = Revision() != m_savedRevision;
}
