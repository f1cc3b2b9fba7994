/*
 * Builds the editor's in-game menu and carries out its buttons. Save and Home both send the same
 * save message through Messenger, so this window writes no map itself. Home goes on to request the
 * home scene as a server message.
 */
#include "game/editor/MapEditorMenuDialog.hpp"

#include "game/core/bus/Messenger.hpp"
#include "game/core/singletons/Scenes.hpp"
#include "game/network/LoadMessages.hpp"
#include "game/network/ServerRequest.hpp"
#include "game/ui/dialogs/ClickHandler.hpp"
#include "game/ui/dialogs/UiFactory.hpp"

#include "engine/core/GameObject.hpp"

namespace {

constexpr engine::Vector2 MENU_WINDOW{620.0f, 420.0f};
// Button centres sit at 40 and -90, 130 apart, so two buttons 104 high leave a gap of 26 between
// them.
constexpr engine::Vector2 MENU_BUTTON{380.0f, 104.0f};

} // namespace

MapEditorMenuDialog& MapEditorMenuDialog::Build(engine::Transform& parent) {
    const UiFactory::WindowParts window =
        UiFactory::Window(parent, "MapEditorMenuDialog", MENU_WINDOW, 400.0f,
                          "ui.dialog.map_editor.menu_title", {0.0f, -10.0f});
    auto& dialog = window.object.AddComponent<MapEditorMenuDialog>();
    dialog.m_root = &window.frame;
    UiFactory::WideButton(window.frame, "Save", true, "ui.dialog.map_editor.save", "editor/icon_save",
                          UiPlace::At({0.5f, 0.5f}, MENU_BUTTON, {0.0f, 40.0f}),
                          ClickHandler::Call(dialog, &MapEditorMenuDialog::OnSave));
    UiFactory::WideButton(window.frame, "Home", false, "ui.dialog.map_editor.home", "ui/icon_home",
                          UiPlace::At({0.5f, 0.5f}, MENU_BUTTON, {0.0f, -90.0f}),
                          ClickHandler::Call(dialog, &MapEditorMenuDialog::OnHome));
    UiFactory::RoundButton(window.frame, "Close", "ui/icon_close",
                           UiPlace::At({1.0f, 1.0f}, {96.0f, 96.0f}, {24.0f, 24.0f}),
                           ClickHandler::Call<Dialog>(dialog, &Dialog::Hide));
    // The window starts hidden, so building it puts no menu on the screen.
    dialog.HideImmediately();
    return dialog;
}

void MapEditorMenuDialog::OnSave() {
    Messenger::Invoke(Events::OnMapEditorSaveMap);
    Hide();
}

void MapEditorMenuDialog::OnHome() {
    // The save message goes out before the scene request: after the request the editor scene, and
    // the map in it, may be unloaded.
    Messenger::Invoke(Events::OnMapEditorSaveMap);
    HideImmediately();
    ServerRequest::Send(LoadSceneMessage{std::string(Scenes::HOME)});
}
