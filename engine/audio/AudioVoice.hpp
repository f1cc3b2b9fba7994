#pragma once
// A voice: one playing position on the audio device, with its clip, volume, pitch and loop flag,
// plus a few extra positions for one-shot clips that play over the main clip without interrupting
// it (footsteps over a slide, a coin over music). One-shots take the voice's volume and pitch and
// stop, pause and resume with it.
//
// States: stopped -> Play -> playing -> Pause -> paused -> Resume -> playing; Stop from anywhere
// returns to stopped, and Play always starts the clip from its beginning. A clip that ends by itself
// (not looping) returns the voice to stopped. On a silent device the calls are accepted and the
// settings kept, but nothing ever plays, so `isPlaying` stays false.

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioDevice.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AudioVoice {
public:
    // Most one-shots sounding at once on one voice; a further one replaces the oldest.
    static constexpr std::size_t MAX_ONE_SHOTS = 8;

    explicit AudioVoice(std::shared_ptr<AudioDevice> device);
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // Stops the voice and sets the clip that `Play` plays; nullptr for none.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& clip() const { return m_clip; }

    void Play();
    void Stop();
    void Pause();
    void Resume();
    // Plays `clip` once at the voice's volume times `volumeScale`, over whatever else plays.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

    // The main clip or a one-shot is sounding (not paused).
    bool isPlaying() const;
    bool isPaused() const { return m_paused; }
    // Seconds into the main clip.
    float time() const;

    // 0 to 1; values outside are clamped.
    float volume() const { return m_volume; }
    void SetVolume(float volume);
    // Playback speed and pitch factor, 1 is normal; kept within [MIN_PITCH, MAX_PITCH].
    static constexpr float MIN_PITCH = 0.05f;
    static constexpr float MAX_PITCH = 4.0f;
    float pitch() const { return m_pitch; }
    void SetPitch(float pitch);
    bool loop() const { return m_loop; }
    void SetLoop(bool loop);

    // Frees the positions of one-shots that have finished; cheap, called once a frame.
    void Update();

private:
    struct OneShot {
        unsigned source;
        std::shared_ptr<const AudioClip> clip;
        float volumeScale;
    };

    bool IsSounding(unsigned source) const;
    void ApplyGain() const;
    // The main source and every one-shot source; the second form only those in an OpenAL state.
    void ForEachSource(const std::function<void(unsigned)>& action) const;
    void ForEachSourceIn(int state, void (*action)(unsigned)) const;

    std::shared_ptr<AudioDevice> m_device;
    unsigned m_source = 0;
    std::shared_ptr<const AudioClip> m_clip;
    std::vector<OneShot> m_oneShots;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_loop = false;
    bool m_paused = false;
};

} // namespace engine
