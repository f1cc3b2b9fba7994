/*
 * Builds objects, passes activation down the hierarchy and hands destruction to the component
 * registry. A new object is adopted by its scene first, then gets its transform, and only then a
 * parent. The hierarchy lives in the transforms, so parent() and children() read through
 * m_transform, and activity is worked out by walking up the parents rather than stored.
 */
#include "engine/core/GameObject.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace engine {

GameObject::GameObject(std::string name) {
    setName(std::move(name));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    Scene& scene = parent != nullptr ? parent->gameObject().scene() : Engine::Get().scenes().activeScene();
    GameObject& object = scene.Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    auto transform = std::make_unique<Transform>();
    object.m_transform = transform.get();
    // m_transform must already be set here: Attach calls activeInHierarchy, which looks up the
    // parent through that pointer.
    object.Attach(std::move(transform));
    if (parent != nullptr) {
        object.m_transform->SetParent(parent, false);
    }
    return object;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* node = this; node != nullptr; node = node->parent()) {
        if (!node->m_activeSelf) {
            return false;
        }
    }
    return true;
}

// Under an inactive ancestor only the flag changes, because the effective state stays off;
// components are told only when the ancestors are all active.
void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) {
        return;
    }
    const GameObject* parentObject = parent();
    const bool parentActive = parentObject == nullptr || parentObject->activeInHierarchy();
    m_activeSelf = active;
    if (parentActive) {
        PropagateActivation(active);
    }
}

void GameObject::PropagateActivation(bool nowActive) {
    ComponentRegistry& registry = Engine::Get().components();
    // The loop runs over a copy, so components added during the calls cannot invalidate it.
    std::vector<Component*> snapshot;
    snapshot.reserve(m_components.size());
    for (const auto& component : m_components) {
        snapshot.push_back(component.get());
    }
    for (Component* component : snapshot) {
        registry.SetEffectiveActive(*component, nowActive);
    }
    for (GameObject* child : children()) {
        // A child switched off by its own flag stays inactive either way, so its whole subtree is
        // skipped.
        if (child->m_activeSelf) {
            child->PropagateActivation(nowActive);
        }
    }
}

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("A layer must be between 0 and 31; got " + std::to_string(layer), *this);
        return;
    }
    m_layer = layer;
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> result;
    result.reserve(m_transform->children().size());
    for (const Transform* child : m_transform->children()) {
        result.push_back(&child->gameObject());
    }
    return result;
}

GameObject* GameObject::parent() const {
    const Transform* parentTransform = m_transform->parent();
    return parentTransform != nullptr ? &parentTransform->gameObject() : nullptr;
}

// The back pointer and ownership are in place before the registry sees the component; on an
// inactive object it is added but not woken.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached.m_gameObject = this;
    m_components.push_back(std::move(component));
    ComponentRegistry& registry = Engine::Get().components();
    registry.Add(attached);
    if (activeInHierarchy()) {
        registry.Wake(attached);
    }
}

// Erasing the owning pointer deletes the component, so the reference must not be used afterwards.
void GameObject::EraseComponent(const Component& component) {
    std::erase_if(m_components, [&component](const std::unique_ptr<Component>& owned) {
        return owned.get() == &component;
    });
}

void Destroy(GameObject& object) {
    Engine::Get().components().ScheduleDestroy(object);
}

void Destroy(Component& component) {
    // parent() and children() use m_transform unchecked, so it has to live as long as the object.
    if (&component == &component.gameObject().transform()) {
        Log::Error("A transform cannot be destroyed on its own; destroy its game object instead", component);
        return;
    }
    Engine::Get().components().ScheduleDestroy(component);
}

void Destroy(GameObject& object, float delaySeconds) {
    // Turns the delay into a deadline: 2 seconds asked at time 10.5 gives 12.5.
    Engine::Get().components().ScheduleDestroy(object, Time::timeAsDouble() + delaySeconds);
}

void DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    if (&root != &object) {
        Log::Warning("DontDestroyOnLoad only works for root objects; keeping its root '" + root.name() + "'");
    }
    SceneManager& scenes = Engine::Get().scenes();
    scenes.MoveToScene(root, scenes.persistentScene());
}

} // namespace engine
