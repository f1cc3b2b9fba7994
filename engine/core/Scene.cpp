/*
 * Owns a scene's game objects in one flat list, parents and children alike, with ownership passing
 * in through Adopt and out through Release. Roots are found by their null parent, not stored
 * apart. Teardown goes through the engine's component registry, one root at a time.
 */
#include "engine/core/Scene.hpp"

#include "engine/core/Engine.hpp"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name) : m_name(std::move(name)) {}

// Defaulted here because deleting the owned objects needs the complete GameObject type, which the
// header only declares.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : m_objects) {
        if (object->parent() == nullptr) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

std::vector<GameObject*> Scene::objects() const {
    std::vector<GameObject*> all;
    all.reserve(m_objects.size());
    for (const auto& object : m_objects) {
        all.push_back(object.get());
    }
    return all;
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->m_scene = this;
    m_objects.push_back(std::move(object));
    return *m_objects.back();
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    const auto found = std::find_if(m_objects.begin(), m_objects.end(),
                                    [&object](const auto& owned) { return owned.get() == &object; });
    if (found == m_objects.end()) {
        return nullptr;
    }
    // Taken out before the erase, which would otherwise destroy the object.
    std::unique_ptr<GameObject> released = std::move(*found);
    m_objects.erase(found);
    return released;
}

void Scene::DestroyAll() {
    ComponentRegistry& registry = Engine::Get().components();
    // The roots come as a separate list, so the loop does not walk m_objects while objects are
    // being destroyed.
    for (GameObject* root : rootObjects()) {
        registry.DestroyImmediate(*root);
    }
}

} // namespace engine
