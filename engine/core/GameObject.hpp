#pragma once
// A game object: a named node of a scene that carries a transform and any number of components.
//
// Objects are owned by their scene; everybody else holds `Ref<GameObject>`. Create them with
// `GameObject::Create` (into the active scene, or under a parent) and end them with `Destroy`,
// which takes effect at the end of the frame. An object is active in the hierarchy when it and all
// its parents are active by their own flag.

#include "engine/core/Component.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;
class Transform;

class GameObject final : public Object {
public:
    // A new object in the active scene, or under `parent` (in the parent's scene) when given.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    Transform& transform() const { return *m_transform; }
    Scene& scene() const { return *m_scene; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Physics layer, 0 to 31.
    int layer() const { return m_layer; }
    void setLayer(int layer);
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    // The object template this object was made from, empty when it was built by hand.
    const std::string& templateName() const { return m_templateName; }
    void setTemplateName(std::string name) { m_templateName = std::move(name); }

    template <class T, class... Args> T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }

    template <class T> T* GetComponent() const {
        for (const auto& component : m_components) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !typed->isDestroying()) {
                return typed;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& component : m_components) {
            if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !typed->isDestroying()) {
                result.push_back(typed);
            }
        }
        return result;
    }
    // Depth-first over this object and its descendants; inactive ones only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object and then its ancestors.
    template <class T> T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }
    // The objects of the child transforms, in order.
    std::vector<GameObject*> children() const;
    // The object of the parent transform, or nullptr for a root.
    GameObject* parent() const;

private:
    friend class Scene;
    friend class ComponentRegistry;
    friend class Transform;

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void PropagateActivation(bool nowActive);
    void EraseComponent(const Component& component);

    Transform* m_transform = nullptr;
    Scene* m_scene = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    std::string m_tag = "Untagged";
    std::string m_templateName;
    int m_layer = 0;
    bool m_activeSelf = true;
};

// Ends an object (with its children and components) or one component at the end of this frame.
void Destroy(GameObject& object);
void Destroy(Component& component);
// Ends an object after `delaySeconds` of game time.
void Destroy(GameObject& object, float delaySeconds);
// Moves a root object (and its children) to the scene that survives scene changes.
void DontDestroyOnLoad(GameObject& object);

} // namespace engine

namespace engine {

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const GameObject* child : children()) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    if (!includeInactive && !activeInHierarchy()) {
        return result;
    }
    result = GetComponents<T>();
    for (const GameObject* child : children()) {
        for (T* found : child->GetComponentsInChildren<T>(includeInactive)) {
            result.push_back(found);
        }
    }
    return result;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* node = this; node != nullptr; node = node->parent()) {
        if (T* found = node->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T> T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const {
    return m_gameObject->GetComponentInParent<T>();
}

} // namespace engine

// Most users of a game object also use its transform.
#include "engine/core/Transform.hpp"
