/*
 * Chooses a silent or real output from the engine's headless flag, loads the sound recipes of the
 * "audio" folder and finds the running system for static callers.
 */
#include "engine/audio/AudioSystem.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"

namespace engine {

AudioSystem& AudioSystem::Install(Engine& engine) {
    auto device = engine.config().headless ? AudioDevice::Silent() : AudioDevice::OpenDefault();
    return engine.AddSystem(
        std::make_unique<AudioSystem>(std::move(device), Resources::AssetsDirectory() / "audio"));
}

AudioSystem* AudioSystem::Find() {
    // Tests for an engine first, so callers get nullptr when none exists.
    return Engine::Exists() ? Engine::Get().GetSystem<AudioSystem>() : nullptr;
}

std::shared_ptr<const AudioClip> AudioSystem::Clip(std::string_view name) {
    AudioSystem* system = Find();
    if (system == nullptr) {
        Log::Error("Audio: no audio system is running to give the sound '" + std::string(name) + "'");
        return nullptr;
    }
    return system->clips().Get(name);
}

AudioSystem::AudioSystem(std::shared_ptr<AudioDevice> device, const std::filesystem::path& recipeDirectory)
    : m_device(std::move(device)) {
    // Loading here means sounds can be looked up as soon as Install returns.
    m_clips.LoadDirectory(recipeDirectory);
}

} // namespace engine
