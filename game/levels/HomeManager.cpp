/*
 * Brings the home scene into its starting state in two steps. Awake sets the frame rate and
 * touches the dialog system; Start then applies the saved volumes, places the camera and shows the
 * greeting, skipping whatever service or object is absent.
 */
#include "game/levels/HomeManager.hpp"

#include "game/camera/CameraFollow.hpp"
#include "game/core/audio/AudioManager.hpp"
#include "game/core/bus/Messenger.hpp"
#include "game/core/data/Context.hpp"
#include "game/core/localization/LocalizationManager.hpp"
#include "game/network/ZetNetworkContext.hpp"
#include "game/ui/dialogs/DialogSystem.hpp"
#include "game/ui/dialogs/Toast.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/Transform.hpp"

void HomeManager::Awake() {
    Messenger::RegisterAll(this);
    engine::Application::setTargetFrameRate(TARGET_FRAME_RATE);
    // The result is dropped: the call is made so that the dialog system exists before a button
    // asks it for a window.
    DialogSystem::Instance();
}

void HomeManager::Start() {
    const Settings& settings = Context::Data().Settings();
    if (auto* audio = Kelp::Audio::AudioManager::Instance()) {
        audio->SetGlobalMusicVolume(settings.m_music);
        audio->SetGlobalSoundsVolume(settings.m_sound);
    }
    CameraFollow* camera = CameraFollow::SceneInstance();
    // If either the camera or the spawn point is absent, the camera stays where it was built.
    if (const engine::Transform* spawn = m_spawnPoint.get(); camera != nullptr && spawn != nullptr) {
        camera->SetPosition(spawn->position());
    }
    if (const LocalizationManager* localization = LocalizationManager::Instance()) {
        Toast::Show(localization->GetTextByKey(m_greetingTextKey));
    }
    // Objects bound to the shop check the current shop again.
    if (Network::ZetNetworkContext::Instance() != nullptr) {
        Messenger::Invoke(Events::ClientOnShopChanged);
    }
}
