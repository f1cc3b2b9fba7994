/*
 * Looks up the source in Awake and registers it in Start, so a category set between the two still
 * counts, while one set later does not reach the registration.
 */
#include "game/core/audio/AudioRegistrer.hpp"

#include "game/core/audio/AudioManager.hpp"

#include "engine/core/Log.hpp"

namespace Kelp::Audio {

void AudioRegistrer::Awake() {
    m_audioSource = GetComponent<engine::AudioSource>();
}

void AudioRegistrer::Start() {
    engine::AudioSource* source = m_audioSource.get();
    if (source == nullptr) {
        engine::Log::Error("AudioRegistrer: no audio source on this object; nothing is registered", *this);
        return;
    }
    if (AudioManager* manager = AudioManager::Instance()) {
        manager->RegisterAudio(*source, m_audioType);
    }
}

} // namespace Kelp::Audio
