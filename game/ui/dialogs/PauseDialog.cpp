/*
 * Builds the pause window and handles its two buttons. Enabling the window pauses the sounds, and
 * `OnResumeClicked` hides it and lets them go on; `PauseButton` calls that same method for the
 * key. The way home depends on the client's scene name: the map test ends through a `Messenger`
 * event, other scenes through a request to the server. Only sounds are stopped here, as none of
 * these methods sets the time scale to 0.
 */
#include "game/ui/dialogs/PauseDialog.hpp"

#include "game/core/audio/AudioManager.hpp"
#include "game/core/bus/Messenger.hpp"
#include "game/core/singletons/Scenes.hpp"
#include "game/network/LoadMessages.hpp"
#include "game/network/ServerRequest.hpp"
#include "game/ui/dialogs/ClickHandler.hpp"
#include "game/ui/dialogs/UiFactory.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/net/NetworkClient.hpp"

namespace {

constexpr engine::Vector2 PAUSE_WINDOW{560.0f, 430.0f};
constexpr engine::Vector2 PAUSE_BUTTON{380.0f, 110.0f};

} // namespace

PauseDialog& PauseDialog::Build(engine::Transform& parent) {
    const UiFactory::WindowParts window =
        UiFactory::Window(parent, "PauseDialog", PAUSE_WINDOW, 400.0f, "ui.dialog.pause.title");
    engine::Transform& frame = window.frame;
    auto& dialog = window.object.AddComponent<PauseDialog>();
    dialog.m_root = &frame;
    UiFactory::WideButton(frame, "Resume", true, "ui.dialog.pause.resume", "ui/icon_play",
                          UiPlace::At({0.5f, 0.5f}, PAUSE_BUTTON, {0.0f, 10.0f}),
                          ClickHandler::Call(dialog, &PauseDialog::OnResumeClicked));
    UiFactory::WideButton(frame, "Home", false, "ui.dialog.pause.home", "ui/icon_home",
                          UiPlace::At({0.5f, 0.5f}, PAUSE_BUTTON, {0.0f, -125.0f}),
                          ClickHandler::Call(dialog, &PauseDialog::OnHomeClicked));
    dialog.HideImmediately();
    return dialog;
}

void PauseDialog::OnEnable() {
    if (auto* audio = Kelp::Audio::AudioManager::Instance()) {
        audio->PauseAll(Kelp::Audio::AudioType::Sound);
    }
}

void PauseDialog::OnResumeClicked() {
    Hide();
    if (auto* audio = Kelp::Audio::AudioManager::Instance()) {
        audio->ResumeAll(Kelp::Audio::AudioType::Sound);
    }
}

void PauseDialog::OnHomeClicked() {
    // The time scale is global and outlasts this window, so it is put back to normal before
    // leaving.
    engine::Time::setTimeScale(1.0f);
    const engine::NetworkClient* client = engine::NetworkClient::activeInstance();
    // Without an active client the request is sent as well; only a client in the map test scene
    // raises the event.
    if (client != nullptr && client->sceneName() == Scenes::MAP_TEST) {
        Messenger::Invoke(Events::ServerOnLevelEnded);
    } else {
        ServerRequest::Send(ReturnHomeMessage{});
    }
}
