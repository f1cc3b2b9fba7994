#pragma once
// The player's volume settings, applied to every registered audio source of the current scene.
//
// Each source registers under a category (sound effects, music, interface sounds) and then plays
// at its own base volume times its category's volume times the master volume; changing any volume
// re-applies it to every source at once. The manager can also stop, pause and resume all sources
// or those of one category (the pausing dialogs pause the sound effects and leave the music on).
// The registry holds the current scene's sources only: it is emptied whenever the active scene
// changes, and sources of the new scene register anew.

#include "game/core/audio/Audio.hpp"
#include "game/core/audio/AudioType.hpp"
#include "game/core/singletons/Singleton.hpp"

#include "engine/core/Subscription.hpp"

#include <map>
#include <optional>

namespace Kelp::Audio {

class AudioManager : public Singleton<AudioManager> {
public:
    float GlobalVolume() const { return m_vol; }
    void SetGlobalVolume(float volume);
    float GlobalMusicVolume() const { return m_musicVol; }
    void SetGlobalMusicVolume(float volume);
    float GlobalSoundsVolume() const { return m_soundsVol; }
    void SetGlobalSoundsVolume(float volume);
    float GlobalUISoundsVolume() const { return m_uiSoundsVol; }
    void SetGlobalUISoundsVolume(float volume);
    // The volume of a category; none, with an error logged, for a value outside the enumeration.
    std::optional<float> CategoryVolume(AudioType type) const;

    // Registers `source` under `audioType` and applies the volumes at once; returns the new id.
    // Registering the same source twice gives two entries.
    int RegisterAudio(engine::AudioSource& source, AudioType audioType);
    void UnregisterAudio(int audioID);
    // The registration with that id, or nullptr.
    Audio* GetAudio(int audioID);
    // Drops registrations whose source is gone and re-applies the volumes to the others.
    void UpdateAudios();

    void StopAll();
    void StopAll(AudioType type);
    void PauseAll();
    void PauseAll(AudioType type);
    void ResumeAll();
    void ResumeAll(AudioType type);

    void Awake() override;

private:
    // `action` on every registration, or on those of `type`, after `UpdateAudios`.
    void ForEach(std::optional<AudioType> type, void (Audio::*action)());

    float m_vol = 1.0f;
    float m_musicVol = 1.0f;
    float m_soundsVol = 1.0f;
    float m_uiSoundsVol = 1.0f;
    std::map<int, Audio> m_audios;
    engine::Subscription m_sceneChanged;
};

} // namespace Kelp::Audio
