/*
 * Forwards playback control to a registered source and records the resulting state. The source is
 * looked up anew on each call; once it is gone, the playback methods change neither it nor the
 * flags.
 */
#include "game/core/audio/Audio.hpp"

#include "game/core/audio/AudioManager.hpp"

#include <algorithm>

namespace Kelp::Audio {

Audio::Audio(const AudioManager& manager, engine::AudioSource& source, AudioType type)
    : m_manager(&manager), m_volume(source.volume()), m_type(type), m_audioID(m_audioCounter++),
      m_audioSource(source), m_playing(source.isPlaying()) {}

void Audio::Play() {
    if (engine::AudioSource* source = m_audioSource.get()) {
        source->Play();
        m_playing = true;
    }
}

void Audio::Stop() {
    if (engine::AudioSource* source = m_audioSource.get()) {
        source->Stop();
        m_playing = false;
    }
}

void Audio::Pause() {
    if (engine::AudioSource* source = m_audioSource.get()) {
        source->Pause();
        m_paused = true;
    }
}

void Audio::Resume() {
    if (engine::AudioSource* source = m_audioSource.get()) {
        source->Resume();
        m_paused = false;
    }
}

void Audio::SetVolume(float vol) {
    // Stores the unscaled base volume, even when the source is gone, so later category or master
    // changes scale from it and do not compound.
    m_volume = std::clamp(vol, 0.0f, 1.0f);
    Update();
}

void Audio::Update() {
    engine::AudioSource* source = m_audioSource.get();
    if (source == nullptr) {
        return;
    }
    // A base of 0.8 with category and master both at 0.5 plays at 0.2. A type without a category
    // volume leaves the source's volume as it is.
    if (const auto category = m_manager->CategoryVolume(m_type)) {
        source->setVolume(m_volume * *category * m_manager->GlobalVolume());
    }
}

} // namespace Kelp::Audio
