#pragma once
// The cloud copy of the saved game: the time of the last cloud save, save and load buttons and the
// sign-in switch. The save and load buttons work only while the player is signed in to the cloud
// service; the game has no cloud service yet, so the player is always signed out and the window says
// so.

#include "game/ui/dialogs/Dialog.hpp"

#include "engine/core/Ref.hpp"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace Kelp::UI {
class Toggle;
}

class CloudDialog : public Dialog {
public:
    // Settings.
    engine::Ref<engine::ui::Text> m_saveTimeText;
    engine::Ref<engine::ui::Button> m_saveButton;
    engine::Ref<engine::ui::Button> m_loadButton;
    engine::Ref<Kelp::UI::Toggle> m_signToggle;

    // Builds the window under `parent` (the window canvas).
    static CloudDialog& Build(engine::Transform& parent);

    // Signed in to the cloud service.
    static bool Authenticated();

    void OnEnable() override;
};
