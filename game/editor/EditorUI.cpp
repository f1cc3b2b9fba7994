/*
 * Fetches the menu window once in Awake and shows it on request; without a dialog system or
 * window, OnMenu does nothing.
 */
#include "game/editor/EditorUI.hpp"

#include "game/editor/MapEditorMenuDialog.hpp"
#include "game/ui/dialogs/DialogSystem.hpp"

void EditorUI::Awake() {
    if (const DialogSystem* system = DialogSystem::Instance()) {
        m_mapEditorMenuDialog = system->GetDialog<MapEditorMenuDialog>();
    }
}

void EditorUI::OnMenu() {
    if (MapEditorMenuDialog* menu = m_mapEditorMenuDialog.get()) {
        menu->Show();
    }
}
