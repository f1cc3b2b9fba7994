#pragma once
// The audio output: one OpenAL device and its context, shared by every voice that plays on it.
//
// A device that cannot be opened (no sound card, no server, a broken driver) is not a failure of
// the game: it is logged once as an error and the device is silent, so every voice on it accepts
// its calls and simply makes no sound. Headless runs ask for a silent device directly. Only one
// device is open per process; OpenAL's current context is process-wide.
//
// The device converts each clip to an OpenAL buffer the first time it is played and keeps the
// buffer while the clip lives; buffers of clips that have gone are freed on the next upload.

#include "engine/audio/AudioClip.hpp"

#include <map>
#include <memory>
#include <string>

namespace engine {

class AudioDevice {
public:
    // The system's default output device, or a silent device (with an error logged) when it fails.
    static std::shared_ptr<AudioDevice> OpenDefault();
    static std::shared_ptr<AudioDevice> Silent();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isOpen() const { return m_context != nullptr; }
    // The driver's name for the open device; empty when silent.
    const std::string& deviceName() const { return m_deviceName; }

    // For voices: an OpenAL source name, or 0 when silent or out of sources.
    unsigned CreateSource();
    void DeleteSource(unsigned source);
    // The buffer holding `clip`, uploaded on first use; 0 when silent or the upload failed.
    unsigned BufferFor(const std::shared_ptr<const AudioClip>& clip);

private:
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned name = 0;
    };

    AudioDevice() = default;
    void Open();
    void FreeBuffersOfGoneClips();

    void* m_device = nullptr;  // ALCdevice
    void* m_context = nullptr; // ALCcontext
    std::string m_deviceName;
    std::map<const AudioClip*, Buffer> m_buffers;
};

} // namespace engine
