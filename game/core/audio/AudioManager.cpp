/*
 * Keeps a map from id to registration and passes volume changes through it. Each volume setter
 * stores its value and then calls UpdateAudios, which erases entries without a source and updates
 * the rest. Stop, pause and resume go through ForEach, which makes the same sweep before it
 * applies the action. Awake must have run before a scene change can empty the map.
 */
#include "game/core/audio/AudioManager.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

#include <string>
#include <vector>

namespace Kelp::Audio {

void AudioManager::Awake() {
    m_audios.clear();
    m_sceneChanged = engine::Engine::Get().scenes().activeSceneChanged.Add(
        [this](engine::Scene& /*previous*/, engine::Scene& /*next*/) { m_audios.clear(); });
}

void AudioManager::SetGlobalVolume(float volume) {
    m_vol = volume;
    UpdateAudios();
}

void AudioManager::SetGlobalMusicVolume(float volume) {
    m_musicVol = volume;
    UpdateAudios();
}

void AudioManager::SetGlobalSoundsVolume(float volume) {
    m_soundsVol = volume;
    UpdateAudios();
}

void AudioManager::SetGlobalUISoundsVolume(float volume) {
    m_uiSoundsVol = volume;
    UpdateAudios();
}

std::optional<float> AudioManager::CategoryVolume(AudioType type) const {
    switch (type) {
    case AudioType::Sound:
        return m_soundsVol;
    case AudioType::Music:
        return m_musicVol;
    case AudioType::UISound:
        return m_uiSoundsVol;
    }
    // Each named case has returned, so only a number cast to AudioType gets this far.
    engine::Log::Error("AudioManager::CategoryVolume: AudioType " + std::to_string(static_cast<int>(type)) +
                       " is out of range");
    return std::nullopt;
}

int AudioManager::RegisterAudio(engine::AudioSource& source, AudioType audioType) {
    Audio audio(*this, source, audioType);
    const int id = audio.AudioID();
    // The update comes before the copy into the map, so the stored entry starts from the updated
    // state.
    audio.Update();
    m_audios.emplace(id, audio);
    return id;
}

void AudioManager::UnregisterAudio(int audioID) {
    // Erasing an id that is not in the map does nothing, so a source may unregister after a scene
    // change has emptied it.
    m_audios.erase(audioID);
}

Audio* AudioManager::GetAudio(int audioID) {
    const auto found = m_audios.find(audioID);
    // The pointer leads into the map and dies with its entry, which UpdateAudios or a scene change
    // may erase.
    return found == m_audios.end() ? nullptr : &found->second;
}

void AudioManager::UpdateAudios() {
    // The ids are copied first because erasing an entry inside a loop over the map would
    // invalidate the iterator the loop stands on.
    std::vector<int> ids;
    for (const auto& [id, audio] : m_audios) {
        ids.push_back(id);
    }
    for (const int id : ids) {
        Audio& audio = m_audios.at(id);
        if (audio.AudioSource() == nullptr) {
            m_audios.erase(id);
        } else {
            audio.Update();
        }
    }
}

void AudioManager::ForEach(std::optional<AudioType> type, void (Audio::*action)()) {
    UpdateAudios();
    // The action runs during the iteration, so it must not erase the entry it is called on.
    for (auto& [id, audio] : m_audios) {
        if (!type || audio.Type() == *type) {
            (audio.*action)();
        }
    }
}

void AudioManager::StopAll() {
    ForEach(std::nullopt, &Audio::Stop);
}
void AudioManager::StopAll(AudioType type) {
    ForEach(type, &Audio::Stop);
}
void AudioManager::PauseAll() {
    ForEach(std::nullopt, &Audio::Pause);
}
void AudioManager::PauseAll(AudioType type) {
    ForEach(type, &Audio::Pause);
}
void AudioManager::ResumeAll() {
    ForEach(std::nullopt, &Audio::Resume);
}
void AudioManager::ResumeAll(AudioType type) {
    ForEach(type, &Audio::Resume);
}

} // namespace Kelp::Audio
