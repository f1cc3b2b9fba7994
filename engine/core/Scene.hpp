#pragma once
// A loaded scene: a named set of game objects, owned here. Scenes are built by builder functions
// registered with the scene manager under their name.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_name; }
    bool isLoaded() const { return m_loaded; }
    // Objects without a parent, in creation order.
    std::vector<GameObject*> rootObjects() const;
    // Every object of the scene, in creation order.
    std::vector<GameObject*> objects() const;

private:
    friend class SceneManager;
    friend class GameObject;
    friend class ComponentRegistry;

    GameObject& Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject& object);
    // Runs OnDisable / OnDestroy on every component and frees every object.
    void DestroyAll();

    std::string m_name;
    std::vector<std::unique_ptr<GameObject>> m_objects;
    bool m_loaded = false;
};

} // namespace engine
