#pragma once
// The engine: owns the scenes, the clock, the component registry, the routine scheduler and the
// platform systems, and runs one frame at a time with `RunFrame`. One engine exists per process;
// the static facades (`Time`, `Resources::Instantiate`, `FindObjectsOfType`...) reach it.

#include "engine/core/Application.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/EngineSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/RoutineScheduler.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

struct EngineConfig {
    // No window and no audio device; drawing still works into an off-screen surface.
    bool headless = false;
    // Overrides the persistent data folder when not empty.
    std::filesystem::path dataDirectory;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool Exists();
    // Numbers the engines of this process: 1 for the first, growing with each new one. State that
    // must not outlive an engine (a destroyed singleton staying gone) is kept per run.
    static std::uint64_t runId();

    // One frame of `realDelta` seconds of real time.
    void RunFrame(float realDelta);

    const EngineConfig& config() const { return m_config; }
    SceneManager& scenes() { return *m_scenes; }
    Clock& clock() { return m_clock; }
    ComponentRegistry& components() { return m_components; }
    RoutineScheduler& routines() { return m_routines; }

    template <class T> T& AddSystem(std::unique_ptr<T> system) {
        T& result = *system;
        m_systems.push_back(std::move(system));
        return result;
    }
    template <class T> T* GetSystem() const {
        for (const auto& system : m_systems) {
            if (auto* typed = dynamic_cast<T*>(system.get())) {
                return typed;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<EngineSystem>>& systems() const { return m_systems; }
    void NotifySceneUnloading(Scene& scene);

private:
    template <class Phase> void ForEachSystem(Phase phase);

    EngineConfig m_config;
    Clock m_clock;
    ComponentRegistry m_components;
    RoutineScheduler m_routines;
    std::unique_ptr<SceneManager> m_scenes;
    std::vector<std::unique_ptr<EngineSystem>> m_systems;
};

// Every live component of type T in the loaded scenes, in creation order; by default only those
// whose object is active in the hierarchy.
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> result;
    for (Component* component : Engine::Get().components().all()) {
        auto* typed = dynamic_cast<T*>(component);
        if (typed != nullptr && !typed->isDestroying() &&
            (includeInactive || typed->gameObject().activeInHierarchy())) {
            result.push_back(typed);
        }
    }
    return result;
}

// The game objects active in the hierarchy that carry `tag`, in the loaded scenes, in creation order
// (the surviving scene last).
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

template <class T> T* FindObjectOfType(bool includeInactive = false) {
    const auto found = FindObjectsOfType<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

} // namespace engine
