/*
 * Builds a two-button offer and ties the game's pause to it: `OnEnable` stops time and sounds, and
 * both button handlers start them again before they hide the window. Accepting differs from
 * refusing only in the check of `IsHelpReady` that follows. The two handlers are the only callers
 * of `Resume` here, so a new way out of the window has to call it too.
 */
#include "game/ui/dialogs/HelpDialog.hpp"

#include "game/ui/dialogs/ClickHandler.hpp"
#include "game/ui/dialogs/GamePause.hpp"
#include "game/ui/dialogs/Toast.hpp"
#include "game/ui/dialogs/UiFactory.hpp"

#include "engine/core/GameObject.hpp"

namespace {

constexpr engine::Vector2 HELP_WINDOW{720.0f, 440.0f};
constexpr engine::Vector2 HELP_BUTTON{280.0f, 100.0f};

} // namespace

HelpDialog& HelpDialog::Build(engine::Transform& parent) {
    const UiFactory::WindowParts window =
        UiFactory::Window(parent, "HelpDialog", HELP_WINDOW, 440.0f, "ui.dialog.help.title");
    engine::Transform& frame = window.frame;
    auto& dialog = window.object.AddComponent<HelpDialog>();
    dialog.m_root = &frame;
    UiFactory::Label(frame, "Text", "ui.dialog.help.text", 32, UiPlace::At({0.5f, 0.5f}, {620.0f, 130.0f}, {0.0f, 50.0f}));
    UiFactory::WideButton(frame, "No", false, "ui.common.no", {}, UiPlace::At({0.5f, 0.5f}, HELP_BUTTON, {-160.0f, -115.0f}),
                          ClickHandler::Call(dialog, &HelpDialog::OnNegativeClicked));
    UiFactory::WideButton(frame, "Watch", true, "ui.dialog.help.watch", "ui/icon_play",
                          UiPlace::At({0.5f, 0.5f}, HELP_BUTTON, {160.0f, -115.0f}),
                          ClickHandler::Call(dialog, &HelpDialog::OnPositiveClicked));
    dialog.HideImmediately();
    return dialog;
}

bool HelpDialog::IsHelpReady() {
    return false;
}

void HelpDialog::OnEnable() {
    GamePause::Stop();
}

void HelpDialog::OnNegativeClicked() {
    GamePause::Resume();
    Hide();
}

void HelpDialog::OnPositiveClicked() {
    GamePause::Resume();
    Hide();
    if (!IsHelpReady()) {
        // The toast comes after `Resume`, so game time is running again when it appears.
        Toast::ShowLocalized(NO_ADVERT_KEY);
    }
}
