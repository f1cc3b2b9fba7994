#pragma once
// The audio service of the engine: the output device and the library of the game's sounds, for the
// audio sources of every scene. Headless runs get a silent device, so nothing is heard but every
// source still behaves. The sources do their own per-frame work; the system only owns.

#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/EngineSystem.hpp"

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

class Engine;

class AudioSystem final : public EngineSystem {
public:
    // Adds the system to `engine`: the default device (silent when headless) and the recipes of the
    // assets folder's "audio" directory.
    static AudioSystem& Install(Engine& engine);
    // The running engine's audio system, or nullptr when there is none.
    static AudioSystem* Find();
    // The sound `name` from the running engine's library; nullptr, with an error logged, when
    // there is no such sound or no audio system.
    static std::shared_ptr<const AudioClip> Clip(std::string_view name);

    AudioSystem(std::shared_ptr<AudioDevice> device, const std::filesystem::path& recipeDirectory);

    const std::shared_ptr<AudioDevice>& device() const { return m_device; }
    ClipLibrary& clips() { return m_clips; }

private:
    std::shared_ptr<AudioDevice> m_device;
    ClipLibrary m_clips;
};

} // namespace engine
