#pragma once
// Shows, in the editor, the markers a level needs but a player never sees: every object the layer's
// tiles carry from the template `m_templateName` gets the picture `m_sprite` while the editor is open.
// The layer makes its carried objects afresh whenever it is rebuilt, so the pictures are checked after
// every update.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

#include <string>

namespace engine {
class TileLayer;
}

class MarkerPictures : public engine::Component {
public:
    static constexpr std::string_view PICTURE_NAME = "Editor Picture";

    // Settings.
    engine::Ref<engine::TileLayer> m_layer;
    std::string m_templateName;
    std::string m_sprite;

    void LateUpdate() override;
};
