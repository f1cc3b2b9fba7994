#pragma once
// An audio source: the component through which a scene object makes sound. It plays one clip at a
// time (looping or not) at its volume and pitch, and any number of one-shot clips over it; it can
// be paused and resumed. A source that is disabled, or whose object is deactivated or destroyed,
// stops.
//
// Sources play on the running engine's audio device; without an engine or an audio system they
// play on a silent device of their own, so a source always accepts its calls.

#include "engine/audio/AudioVoice.hpp"
#include "engine/core/Component.hpp"

#include <memory>

namespace engine {

class AudioSource final : public Component {
public:
    AudioSource();

    const std::shared_ptr<const AudioClip>& clip() const { return m_voice.clip(); }
    // Stops the source and sets the clip `Play` plays.
    void setClip(std::shared_ptr<const AudioClip> clip) { m_voice.SetClip(std::move(clip)); }
    float volume() const { return m_voice.volume(); }
    // 0 to 1; values outside are clamped.
    void setVolume(float volume) { m_voice.SetVolume(volume); }
    float pitch() const { return m_voice.pitch(); }
    void setPitch(float pitch) { m_voice.SetPitch(pitch); }
    bool loop() const { return m_voice.loop(); }
    void setLoop(bool loop) { m_voice.SetLoop(loop); }
    // Whether the clip starts by itself when the source starts (so the clip may be set after the
    // component is added) and whenever the source is enabled again later.
    bool playOnAwake() const { return m_playOnAwake; }
    void setPlayOnAwake(bool play) { m_playOnAwake = play; }

    void Play() { m_voice.Play(); }
    void Stop() { m_voice.Stop(); }
    void Pause() { m_voice.Pause(); }
    void Resume() { m_voice.Resume(); }
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f) {
        m_voice.PlayOneShot(std::move(clip), volumeScale);
    }
    bool isPlaying() const { return m_voice.isPlaying(); }
    bool isPaused() const { return m_voice.isPaused(); }
    // Seconds into the clip.
    float time() const { return m_voice.time(); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Describe(nlohmann::json& out) const override;

private:
    AudioVoice m_voice;
    bool m_playOnAwake = false;
    bool m_started = false;
};

} // namespace engine
