#pragma once
// The editor's menu button: opens the editor's menu window.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

class MapEditorMenuDialog;

class EditorUI : public engine::Component {
public:
    engine::Ref<MapEditorMenuDialog> m_mapEditorMenuDialog;

    void Awake() override;
    void OnMenu();
};
