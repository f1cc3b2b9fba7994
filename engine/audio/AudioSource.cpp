/*
 * Ties a voice to the life of a scene component: starting or enabling it can play the clip,
 * disabling it stops all sound, and each Update lets the voice drop finished one-shots.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/audio/AudioSystem.hpp"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

std::shared_ptr<AudioDevice> RunningDevice() {
    const AudioSystem* system = AudioSystem::Find();
    return system != nullptr ? system->device() : AudioDevice::Silent();
}

} // namespace

AudioSource::AudioSource() : m_voice(RunningDevice()) {}

void AudioSource::Start() {
    m_started = true;
    if (m_playOnAwake) {
        m_voice.Play();
    }
}

void AudioSource::OnEnable() {
    // Does nothing before Start has run, which leaves time to set the clip and keeps the first
    // play to Start alone.
    if (m_started && m_playOnAwake) {
        m_voice.Play();
    }
}

void AudioSource::OnDisable() {
    m_voice.Stop();
}

void AudioSource::Update() {
    m_voice.Update();
}

void AudioSource::Describe(nlohmann::json& out) const {
    out["clip"] = clip() != nullptr ? clip()->name() : "";
    out["volume"] = volume();
    out["pitch"] = pitch();
    out["loop"] = loop();
    out["playing"] = isPlaying();
    out["paused"] = isPaused();
}

} // namespace engine
