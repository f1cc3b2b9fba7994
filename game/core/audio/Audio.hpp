#pragma once
// One registration of an audio source with the audio manager: the source, its category, and the
// base volume it had when it registered. The volume the source actually plays at is always the
// base volume times its category's volume times the master volume, re-applied by `Update`.

#include "game/core/audio/AudioType.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Ref.hpp"

namespace Kelp::Audio {

class AudioManager;

class Audio {
public:
    // Takes the next id; ids are never reused within the process.
    Audio(const AudioManager& manager, engine::AudioSource& source, AudioType type);

    AudioType Type() const { return m_type; }
    int AudioID() const { return m_audioID; }
    // The engine's source, or nullptr once it has been destroyed.
    engine::AudioSource* AudioSource() const { return m_audioSource.get(); }
    // The playing state as last set through this record.
    bool Playing() const { return m_playing; }
    bool Paused() const { return m_paused; }

    void Play();
    void Stop();
    void Pause();
    void Resume();
    // Sets the base volume, clamped to [0, 1], and applies it.
    void SetVolume(float vol);
    // Applies base volume x category volume x master volume to the source.
    void Update();

private:
    static inline int m_audioCounter = 0;

    const AudioManager* m_manager;
    float m_volume;
    AudioType m_type;
    int m_audioID;
    engine::Ref<engine::AudioSource> m_audioSource;
    bool m_playing;
    bool m_paused = false;
};

} // namespace Kelp::Audio
