/*
 * Asks before quitting, with one button that ends the application and one that closes the window.
 * Build wires both and leaves the window closed until something shows it.
 */
#include "game/ui/dialogs/ExitDialog.hpp"

#include "game/ui/dialogs/ClickHandler.hpp"
#include "game/ui/dialogs/UiFactory.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"

namespace {

constexpr engine::Vector2 EXIT_WINDOW{700.0f, 400.0f};
constexpr engine::Vector2 EXIT_BUTTON{280.0f, 100.0f};

} // namespace

ExitDialog& ExitDialog::Build(engine::Transform& parent) {
    const UiFactory::WindowParts window =
        UiFactory::Window(parent, "ExitDialog", EXIT_WINDOW, 400.0f, "ui.dialog.exit.title");
    engine::Transform& frame = window.frame;
    auto& dialog = window.object.AddComponent<ExitDialog>();
    dialog.m_root = &frame;
    UiFactory::Label(frame, "Text", "ui.dialog.exit.text", 32, UiPlace::At({0.5f, 0.5f}, {600.0f, 100.0f}, {0.0f, 40.0f}));
    // At 280 wide and centred 160 to each side, the buttons span -300 to -20 and 20 to 300,
    // leaving 50 free at each edge of the 700 wide window.
    UiFactory::WideButton(frame, "Exit", false, "ui.dialog.exit.exit", {},
                          UiPlace::At({0.5f, 0.5f}, EXIT_BUTTON, {-160.0f, -100.0f}),
                          ClickHandler::Call(dialog, &ExitDialog::OnExitClicked));
    UiFactory::WideButton(frame, "Stay", true, "ui.dialog.exit.stay", {},
                          UiPlace::At({0.5f, 0.5f}, EXIT_BUTTON, {160.0f, -100.0f}),
                          ClickHandler::Call(dialog, &ExitDialog::OnExitCancel));
    // Shrinks the part named by m_root, so it must come after that is set; it raises no events.
    dialog.HideImmediately();
    return dialog;
}

void ExitDialog::OnExitClicked() {
    engine::Application::Quit();
}

void ExitDialog::OnExitCancel() {
    Hide();
}
