/*
 * Compares each button with the history in the late update and writes to it only when the two
 * differ. A missing button is skipped, and without a core both stay as they are.
 */
#include "game/editor/UndoButtons.hpp"

#include "game/editor/MapEditorCore.hpp"

#include "engine/ui/Button.hpp"

void UndoButtons::LateUpdate() {
    const MapEditorCore* core = m_mapEditorCore.get();
    if (core == nullptr) {
        return;
    }
    if (engine::ui::Button* undo = m_undo.get();
        undo != nullptr && undo->interactable() != core->History().CanUndo()) {
        undo->setInteractable(core->History().CanUndo());
    }
    if (engine::ui::Button* redo = m_redo.get();
        redo != nullptr && redo->interactable() != core->History().CanRedo()) {
        redo->setInteractable(core->History().CanRedo());
    }
}
