/*
 * Opens the OpenAL output, hands out sources to voices and uploads clips into buffers cached by
 * clip address. A pointer shared by the whole process records which device holds the current
 * context: Open sets it and the destructor clears it. Calls for sources and buffers test isOpen()
 * first, so a silent device answers with 0 and makes no OpenAL call.
 */
#include "engine/audio/AudioDevice.hpp"

#include "engine/core/Log.hpp"

#include <AL/al.h>
#include <AL/alc.h>

#include <vector>

namespace engine {

namespace {

// The device that holds the process's current OpenAL context, if any.
const AudioDevice* s_openDevice = nullptr;

ALCdevice* AsDevice(void* device) {
    return static_cast<ALCdevice*>(device);
}
ALCcontext* AsContext(void* context) {
    return static_cast<ALCcontext*>(context);
}

} // namespace

std::shared_ptr<AudioDevice> AudioDevice::OpenDefault() {
    std::shared_ptr<AudioDevice> device(new AudioDevice());
    device->Open();
    return device;
}

std::shared_ptr<AudioDevice> AudioDevice::Silent() {
    return std::shared_ptr<AudioDevice>(new AudioDevice());
}

// The members are set only once the context is current, so after any failure isOpen() stays false
// and the device is silent.
void AudioDevice::Open() {
    if (s_openDevice != nullptr) {
        Log::Error("Audio: an output device is already open in this process; this one stays silent");
        return;
    }
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        Log::Error("Audio: the default output device could not be opened; the game runs without sound");
        return;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        Log::Error("Audio: the output device gave no usable context; the game runs without sound");
        // The context exists here when it was created but could not be made current. It has to go
        // before its device is closed.
        if (context != nullptr) {
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
        return;
    }
    m_device = device;
    m_context = context;
    s_openDevice = this;
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    m_deviceName = name != nullptr ? name : "";
    Log::Info("Audio: output device '" + m_deviceName + "' open");
}

// Buffers are deleted while the context is still current, then the context is released, destroyed,
// and the device closed. A silent device returns early and so leaves the record of another, open
// device alone.
AudioDevice::~AudioDevice() {
    if (!isOpen()) {
        return;
    }
    for (const auto& [clip, buffer] : m_buffers) {
        alDeleteBuffers(1, &buffer.name);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(AsContext(m_context));
    alcCloseDevice(AsDevice(m_device));
    s_openDevice = nullptr;
}

unsigned AudioDevice::CreateSource() {
    if (!isOpen()) {
        return 0;
    }
    // OpenAL keeps an error until it is read, so an old one is cleared first; otherwise it would
    // be taken for a failure of this call.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("Audio: out of sources; a sound will not be heard");
        return 0;
    }
    return source;
}

void AudioDevice::DeleteSource(unsigned source) {
    if (isOpen() && source != 0) {
        const ALuint name = source;
        alSourceStop(name);
        // Detaches the buffer, because OpenAL refuses to delete a buffer that a source still uses.
        alSourcei(name, AL_BUFFER, 0);
        alDeleteSources(1, &name);
    }
}

void AudioDevice::FreeBuffersOfGoneClips() {
    for (auto it = m_buffers.begin(); it != m_buffers.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.name);
            it = m_buffers.erase(it);
        } else {
            ++it;
        }
    }
}

unsigned AudioDevice::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (!isOpen() || clip == nullptr || clip->frameCount() == 0) {
        return 0;
    }
    // The key is a bare address, which a new clip may get after an old one is freed. Comparing the
    // locked weak pointer tells the two apart, as an expired one gives null.
    if (const auto found = m_buffers.find(clip.get());
        found != m_buffers.end() && found->second.clip.lock() == clip) {
        return found->second.name;
    }
    // A clip at the address of a gone one is new: the old buffer is freed here with the others.
    FreeBuffersOfGoneClips();

    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const std::vector<std::int16_t> pcm = clip->ToPcm16();
    alBufferData(buffer, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip->sampleRate());
    // One check covers both making and filling the buffer. If making it failed the name is still
    // 0, which OpenAL lets us delete without effect.
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("Audio: the clip '" + clip->name() + "' could not be uploaded to the device");
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    // Holds the clip weakly, so the cache does not keep it alive.
    m_buffers[clip.get()] = Buffer{clip, buffer};
    return buffer;
}

} // namespace engine
