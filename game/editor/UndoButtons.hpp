#pragma once
// Greys out the undo and redo buttons while there is nothing to undo or redo.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine::ui {
class Button;
}

class MapEditorCore;

class UndoButtons : public engine::Component {
public:
    // Settings.
    engine::Ref<MapEditorCore> m_mapEditorCore;
    engine::Ref<engine::ui::Button> m_undo;
    engine::Ref<engine::ui::Button> m_redo;

    void LateUpdate() override;
};
