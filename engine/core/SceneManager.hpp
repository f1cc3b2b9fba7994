#pragma once
// Loads scenes by name from registered builders, keeps the scene that survives scene changes, and
// tells listeners when scenes are loaded, unloaded and made active.
//
// Loading a scene replaces every loaded scene except the surviving one. A load asked for during a
// frame happens at the end of that frame (never under the feet of a running update); outside a
// frame it happens at once. A background load progresses over a few frames and then swaps.

#include "engine/core/AsyncOperation.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Scene.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using SceneBuilder = std::function<void(Scene& scene)>;

class SceneManager {
public:
    static constexpr const char* PERSISTENT_SCENE = "DontDestroyOnLoad";

    SceneManager();
    ~SceneManager();

    // Builders are process-wide: games register theirs once at start-up.
    static void Register(std::string name, SceneBuilder builder);
    static bool IsRegistered(std::string_view name);
    static std::vector<std::string> RegisteredNames();

    // False, with an error logged, for a name without a builder.
    bool LoadScene(std::string_view name);
    // Nullptr, with an error logged, for a name without a builder.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // The background load in progress, if any.
    std::shared_ptr<AsyncOperation> currentLoad() const { return m_asyncLoad; }

    Scene& activeScene();
    Scene& persistentScene() { return *m_persistent; }
    Scene* GetSceneByName(std::string_view name);
    // Moves a root object and its descendants to another loaded scene.
    void MoveToScene(GameObject& root, Scene& target);
    std::vector<Scene*> loadedScenes();

    Event<Scene&> sceneLoaded;
    Event<Scene&> sceneUnloaded;
    Event<Scene&, Scene&> activeSceneChanged;

    // Called by the engine at the end of each frame: performs pending loads.
    void EndFrame();
    // Tells the manager whether a frame is running (loads are then deferred).
    void setInFrame(bool inFrame) { m_inFrame = inFrame; }
    // Unloads every scene, the surviving one included (engine shutdown).
    void UnloadAll();

private:
    void PerformLoad(const std::string& name);

    std::unique_ptr<Scene> m_persistent;
    std::vector<std::unique_ptr<Scene>> m_scenes;
    Scene* m_active = nullptr;
    std::string m_pendingLoad;
    std::shared_ptr<AsyncOperation> m_asyncLoad;
    bool m_inFrame = false;
};

} // namespace engine
