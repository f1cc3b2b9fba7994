/*
 * Plays one clip on a lasting source and each one-shot on a source of its own, all taken from a
 * shared device. Volume, pitch, stop and pause act on both kinds, while looping and time() concern
 * the lasting source only. Update has to be called regularly, as it gives back the sources of
 * finished one-shots; PlayOneShot also calls it before adding one.
 */
#include "engine/audio/AudioVoice.hpp"

#include <AL/al.h>

#include <algorithm>

namespace engine {

AudioVoice::AudioVoice(std::shared_ptr<AudioDevice> device) : m_device(std::move(device)) {
    // This is 0 on a silent device or when sources have run out, so the methods test it before
    // calling OpenAL.
    m_source = m_device->CreateSource();
}

AudioVoice::~AudioVoice() {
    for (const OneShot& oneShot : m_oneShots) {
        m_device->DeleteSource(oneShot.source);
    }
    m_device->DeleteSource(m_source);
}

void AudioVoice::SetClip(std::shared_ptr<const AudioClip> clip) {
    // OpenAL rejects a new buffer on a playing or paused source, so the voice stops first.
    Stop();
    m_clip = std::move(clip);
    if (m_source != 0) {
        alSourcei(m_source, AL_BUFFER, static_cast<ALint>(m_device->BufferFor(m_clip)));
    }
}

void AudioVoice::ForEachSource(const std::function<void(unsigned)>& action) const {
    if (m_source != 0) {
        action(m_source);
    }
    for (const OneShot& oneShot : m_oneShots) {
        action(oneShot.source);
    }
}

void AudioVoice::Play() {
    // Clears the pause and lets paused one-shots go on, even when there is no clip to play.
    Resume();
    if (m_source == 0 || m_clip == nullptr) {
        return;
    }
    // Rewinding first makes a paused voice start over instead of resuming.
    alSourceRewind(m_source);
    alSourcePlay(m_source);
}

// Stopped one-shots stay in the list until the next Update finds and removes them.
void AudioVoice::Stop() {
    m_paused = false;
    ForEachSource([](unsigned source) { alSourceStop(source); });
}

// Acts only on sources in the given state. Without the filter, Resume would replay one-shots that
// had already ended.
void AudioVoice::ForEachSourceIn(int state, void (*action)(unsigned)) const {
    ForEachSource([state, action](unsigned source) {
        ALint current = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &current);
        if (current == state) {
            action(source);
        }
    });
}

void AudioVoice::Pause() {
    // A voice with nothing sounding does not become paused, so a one-shot started afterwards is
    // heard at once.
    if (!isPlaying()) {
        return;
    }
    m_paused = true;
    ForEachSourceIn(AL_PLAYING, [](unsigned source) { alSourcePause(source); });
}

void AudioVoice::Resume() {
    if (!m_paused) {
        return;
    }
    m_paused = false;
    ForEachSourceIn(AL_PAUSED, [](unsigned source) { alSourcePlay(source); });
}

void AudioVoice::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    // Fetched first, so a clip without a buffer does not cost an older one-shot its place.
    const unsigned buffer = m_device->BufferFor(clip);
    if (buffer == 0) {
        return;
    }
    // Finished one-shots are dropped before counting, so an unfinished one is cut off only at the
    // true limit. New ones go to the back, which makes the front the oldest.
    Update();
    if (m_oneShots.size() >= MAX_ONE_SHOTS) {
        m_device->DeleteSource(m_oneShots.front().source);
        m_oneShots.erase(m_oneShots.begin());
    }
    const unsigned source = m_device->CreateSource();
    if (source == 0) {
        return;
    }
    // Holding the clip here keeps its buffer from being freed while it plays. The scale has no
    // upper limit: 1.5 at volume 0.5 gives a gain of 0.75.
    m_oneShots.push_back({source, std::move(clip), std::max(0.0f, volumeScale)});
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_PITCH, m_pitch);
    // Runs after the one-shot is in the list, to reach its source, and before it plays, so it
    // starts at the right gain.
    ApplyGain();
    // A one-shot started while the voice is paused waits for the voice to resume.
    alSourcePlay(source);
    if (m_paused) {
        alSourcePause(source);
    }
}

bool AudioVoice::IsSounding(unsigned source) const {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

bool AudioVoice::isPlaying() const {
    if (m_source != 0 && IsSounding(m_source)) {
        return true;
    }
    return std::any_of(m_oneShots.begin(), m_oneShots.end(),
                       [this](const OneShot& oneShot) { return IsSounding(oneShot.source); });
}

float AudioVoice::time() const {
    if (m_source == 0) {
        return 0.0f;
    }
    ALfloat seconds = 0.0f;
    alGetSourcef(m_source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioVoice::ApplyGain() const {
    if (m_source != 0) {
        alSourcef(m_source, AL_GAIN, m_volume);
    }
    for (const OneShot& oneShot : m_oneShots) {
        alSourcef(oneShot.source, AL_GAIN, m_volume * oneShot.volumeScale);
    }
}

void AudioVoice::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyGain();
}

void AudioVoice::SetPitch(float pitch) {
    m_pitch = std::clamp(pitch, MIN_PITCH, MAX_PITCH);
    if (m_source != 0) {
        alSourcef(m_source, AL_PITCH, m_pitch);
    }
    for (const OneShot& oneShot : m_oneShots) {
        alSourcef(oneShot.source, AL_PITCH, m_pitch);
    }
}

// One-shots are left out: a looping one would not stop by itself, and Update would not release it.
void AudioVoice::SetLoop(bool loop) {
    m_loop = loop;
    if (m_source != 0) {
        alSourcei(m_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
}

void AudioVoice::Update() {
    const auto finished =
        std::remove_if(m_oneShots.begin(), m_oneShots.end(), [this](const OneShot& oneShot) {
            ALint state = AL_STOPPED;
            alGetSourcei(oneShot.source, AL_SOURCE_STATE, &state);
            // Only stopped sources go; a paused one-shot stays for Resume. The source is deleted
            // inside the test, before the erase below drops its entry.
            if (state == AL_STOPPED) {
                m_device->DeleteSource(oneShot.source);
                return true;
            }
            return false;
        });
    m_oneShots.erase(finished, m_oneShots.end());
}

} // namespace engine
