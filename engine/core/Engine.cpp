/*
 * Sets up and tears down the single running engine and drives each frame in a fixed order.
 * RunFrame takes the number of physics steps from the clock, then alternates component passes with
 * system phases and routine ticks. Destruction and scene work are left to the end, after the
 * passes over components and systems have finished.
 */
#include "engine/core/Engine.hpp"

#include "engine/core/Assert.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Settings.hpp"

namespace engine {

namespace {
Engine* g_current = nullptr;
std::uint64_t g_runId = 0;
} // namespace

Engine::Engine(EngineConfig config) : m_config(std::move(config)) {
    ZET_ASSERT(g_current == nullptr, "Only one engine may exist at a time; destroy the old one first");
    g_current = this;
    ++g_runId;
    // Must come before Settings::Load, which builds its path from the persistent data path.
    if (!m_config.dataDirectory.empty()) {
        Application::setPersistentDataPath(m_config.dataDirectory);
    }
    Application::CancelQuit();
    Settings::Load(Application::persistentDataPath() / "settings.json");
    m_scenes = std::make_unique<SceneManager>();
}

Engine::~Engine() {
    Settings::SaveIfChanged();
    // Unloading and flushing run while the systems and g_current are still there, because the
    // destruction hooks reach the engine through Get.
    m_scenes->UnloadAll();
    m_components.FlushDestroyed(m_clock.time);
    // Systems go last, newest first: components release their bodies, sources and peers above.
    while (!m_systems.empty()) {
        m_systems.pop_back();
    }
    m_scenes.reset();
    g_current = nullptr;
}

Engine& Engine::Get() {
    ZET_ASSERT(g_current != nullptr, "No engine is running; create an engine::Engine first");
    return *g_current;
}

bool Engine::Exists() {
    return g_current != nullptr;
}

std::uint64_t Engine::runId() {
    return g_runId;
}

template <class Phase> void Engine::ForEachSystem(Phase phase) {
    // The size is read again each time, so a system added during a phase still takes part in that
    // phase.
    for (std::size_t i = 0; i < m_systems.size(); ++i) {
        phase(*m_systems[i]);
    }
}

void Engine::NotifySceneUnloading(Scene& scene) {
    ForEachSystem([&scene](EngineSystem& system) { system.SceneUnloading(scene); });
}

void Engine::RunFrame(float realDelta) {
    m_scenes->setInFrame(true);
    const int steps = m_clock.BeginFrame(realDelta);
    ForEachSystem([](EngineSystem& system) { system.BeginFrame(); });
    // Gives waiting components their Start even in a frame with zero physics steps. Those woken
    // later in the frame are started by the next ForEachActive that reaches them.
    m_components.RunPendingStarts();
    for (int step = 0; step < steps; ++step) {
        m_clock.BeginFixedStep();
        m_components.ForEachActive([](Component& component) { component.FixedUpdate(); });
        ForEachSystem([](EngineSystem& system) { system.FixedStep(); });
        m_clock.EndFixedStep();
    }
    ForEachSystem([](EngineSystem& system) { system.NetworkReceive(); });
    m_components.ForEachActive([](Component& component) { component.Update(); });
    // The argument separates the two ticks: false here, after Update, and true after Render for
    // the end-of-frame routines.
    m_routines.Tick(false);
    ForEachSystem([](EngineSystem& system) { system.AfterUpdate(); });
    m_components.ForEachActive([](Component& component) { component.LateUpdate(); });
    ForEachSystem([](EngineSystem& system) { system.NetworkSend(); });
    ForEachSystem([](EngineSystem& system) { system.Render(); });
    m_routines.Tick(true);
    ForEachSystem([](EngineSystem& system) { system.EndFrame(); });
    // Objects destroyed during the frame keep their memory until here, after the systems'
    // EndFrame, so pointers obtained earlier in the frame still resolve.
    m_components.FlushDestroyed(m_clock.time);
    m_scenes->setInFrame(false);
    m_scenes->EndFrame();
}

std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (const Scene* scene : Engine::Get().scenes().loadedScenes()) {
        for (GameObject* object : scene->objects()) {
            // Objects waiting for the flush are still in the scene's list, so they have to be
            // filtered out here.
            if (object->tag() == tag && !object->isDestroying() && object->activeInHierarchy()) {
                found.push_back(object);
            }
        }
    }
    return found;
}

} // namespace engine
