/*
 * Swaps the loaded scenes for a newly built one, beside a persistent scene that loads leave alone.
 * A load asked for during a frame is only noted, and EndFrame carries it out; a background load
 * counts its frames there too. Both end in PerformLoad, which tears down the old scenes, builds
 * the new one and then raises the events. The builders live in a static map outside the manager,
 * so scenes can be registered before a manager exists.
 */
#include "engine/core/SceneManager.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

#include <algorithm>

namespace engine {

namespace {

std::map<std::string, SceneBuilder, std::less<>>& builders() {
    static std::map<std::string, SceneBuilder, std::less<>> instance;
    return instance;
}

// A background load takes this many frames before it swaps, so its progress can be watched.
constexpr int ASYNC_LOAD_FRAMES = 3;
constexpr float PROGRESS_BEFORE_ACTIVATION = 0.9f;

} // namespace

SceneManager::SceneManager() : m_persistent(std::make_unique<Scene>(PERSISTENT_SCENE)) {
    // The persistent scene is kept out of m_scenes, the list PerformLoad empties, which is how it
    // outlasts a scene change.
    m_persistent->m_loaded = true;
    // Objects made before any scene was loaded live in an untitled scene, like a fresh editor scene.
    m_scenes.push_back(std::make_unique<Scene>("Untitled"));
    m_scenes.back()->m_loaded = true;
    m_active = m_scenes.back().get();
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, SceneBuilder builder) {
    builders().insert_or_assign(std::move(name), std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) {
    return builders().find(name) != builders().end();
}

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders()) {
        names.push_back(name);
    }
    return names;
}

bool SceneManager::LoadScene(std::string_view name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
        return false;
    }
    // Loading at once would destroy objects whose code may be running in this frame. A later
    // request in the same frame replaces the earlier one, and true means accepted, not yet loaded.
    if (m_inFrame) {
        m_pendingLoad = std::string(name);
    } else {
        PerformLoad(std::string(name));
    }
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    // Replaces a background load that is still waiting; the older handle then makes no further
    // progress.
    m_asyncLoad = std::make_shared<AsyncOperation>(std::string(name));
    return m_asyncLoad;
}

Scene& SceneManager::activeScene() {
    return *m_active;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& scene : m_scenes) {
        if (scene->name() == name) {
            return scene.get();
        }
    }
    // Checked last, so an ordinary scene with the same name is found first.
    return m_persistent->name() == name ? m_persistent.get() : nullptr;
}

std::vector<Scene*> SceneManager::loadedScenes() {
    std::vector<Scene*> result;
    for (const auto& scene : m_scenes) {
        result.push_back(scene.get());
    }
    result.push_back(m_persistent.get());
    return result;
}

void SceneManager::MoveToScene(GameObject& root, Scene& target) {
    if (&root.scene() == &target) {
        return;
    }
    // Each object is owned singly by its scene, so the whole subtree is handed over one by one,
    // children before their parent. Parent links are not touched here.
    for (GameObject* child : root.children()) {
        MoveToScene(*child, target);
    }
    // Release gives null when the old scene does not hold the object, and the target then stays as
    // it is.
    if (auto released = root.scene().Release(root)) {
        target.Adopt(std::move(released));
    }
}

void SceneManager::EndFrame() {
    if (m_asyncLoad) {
        AsyncOperation& load = *m_asyncLoad;
        ++load.m_framesWaited;
        // Progress reads 0.3, 0.6 and 0.9 after one, two and three frames, and the minimum holds
        // it at 0.9 while activation is withheld.
        load.m_progress = std::min(PROGRESS_BEFORE_ACTIVATION, PROGRESS_BEFORE_ACTIVATION *
                                                                   static_cast<float>(load.m_framesWaited) /
                                                                   ASYNC_LOAD_FRAMES);
        if (load.m_framesWaited >= ASYNC_LOAD_FRAMES && load.allowSceneActivation) {
            // Emptied before the load, so a background load requested while the scene builds is
            // not wiped afterwards. The local pointer keeps the operation alive until it is marked
            // done.
            const auto finished = std::exchange(m_asyncLoad, nullptr);
            PerformLoad(finished->sceneName());
            // Set only after PerformLoad returns, so whoever sees the operation done finds the
            // scene built and its events raised.
            finished->m_progress = 1.0f;
            finished->m_done = true;
        }
    }
    // Comes after the background load, so if both fall due in one frame the scene named here is
    // the one that remains.
    if (!m_pendingLoad.empty()) {
        PerformLoad(std::exchange(m_pendingLoad, {}));
    }
}

void SceneManager::PerformLoad(const std::string& name) {
    // Stays valid to the end of the function because the outgoing list below keeps the old scenes
    // alive, so activeSceneChanged can still be given the previous scene, by then emptied and
    // marked as not loaded.
    Scene& previous = *m_active;
    // The outgoing scenes are unloaded first, so mail and singletons of a scene are gone before the
    // next scene of the same name builds.
    auto outgoing = std::exchange(m_scenes, {});
    for (auto& scene : outgoing) {
        Engine::Get().NotifySceneUnloading(*scene);
        scene->DestroyAll();
        scene->m_loaded = false;
        sceneUnloaded.Invoke(*scene);
    }
    auto incoming = std::make_unique<Scene>(name);
    Scene& scene = *incoming;
    m_scenes.push_back(std::move(incoming));
    // Made active before its builder runs, so code that asks for the active scene while building
    // gets the new one.
    m_active = &scene;
    {
        const ConstructionScope construction;
        // The name must be registered, as the look-up is not tested here; LoadScene and
        // LoadSceneAsync check it, and builders are replaced but not removed. The enclosing block
        // closes the construction scope before the scene counts as loaded and the events go out.
        builders().find(name)->second(scene);
    }
    scene.m_loaded = true;
    activeSceneChanged.Invoke(previous, scene);
    sceneLoaded.Invoke(scene);
}

// The persistent scene goes last. The emptied scenes stay in the list, so the active scene remains
// valid, and sceneUnloaded is not raised on this path.
void SceneManager::UnloadAll() {
    for (auto& scene : m_scenes) {
        Engine::Get().NotifySceneUnloading(*scene);
        scene->DestroyAll();
    }
    Engine::Get().NotifySceneUnloading(*m_persistent);
    m_persistent->DestroyAll();
}

} // namespace engine
