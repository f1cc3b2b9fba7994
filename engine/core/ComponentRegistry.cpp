/*
 * Moves components through waking, enabling, starting and destruction, with flags on each
 * component recording which hooks have been delivered. Hooks can re-enter the registry, so flags
 * are set before the hook runs and lists are walked by index or swapped out first. Removal leaves
 * a null hole in m_components, and FlushDestroyed closes the holes at its end. Wakes requested
 * inside a construction scope are queued until the outermost scope ends.
 */
#include "engine/core/ComponentRegistry.hpp"

#include "engine/core/Engine.hpp"

#include <algorithm>

namespace engine {

void ComponentRegistry::Add(Component& component) {
    component.m_registryIndex = m_components.size();
    m_components.push_back(&component);
}

void ComponentRegistry::Wake(Component& component) {
    if (m_constructionDepth > 0) {
        m_waitingToWake.push_back(&component);
        return;
    }
    if (component.m_awoken || component.isDestroying()) {
        return;
    }
    // Set before the call, so a nested Wake from inside Awake returns early instead of running it
    // twice.
    component.m_awoken = true;
    component.Awake();
    // Awake may have disabled or destroyed the component, so its state is read again. If it
    // switched itself off and on, OnEnable was already delivered and the flag prevents a second
    // call.
    if (component.isActiveAndEnabled() && !component.m_enableDelivered) {
        component.m_enableDelivered = true;
        component.OnEnable();
    }
}

void ComponentRegistry::SetEffectiveActive(Component& component, bool active) {
    if (component.isDestroying()) {
        return;
    }
    if (active) {
        if (!component.m_awoken) {
            // Wake delivers OnEnable itself after Awake, so nothing more is needed on this path.
            Wake(component);
        } else if (component.isActiveAndEnabled() && !component.m_enableDelivered) {
            component.m_enableDelivered = true;
            component.OnEnable();
        }
        return;
    }
    if (component.m_enableDelivered) {
        component.m_enableDelivered = false;
        component.OnDisable();
    }
    // Runs even when no OnDisable was due, so routines stop regardless of which hooks were
    // delivered.
    Engine::Get().routines().StopAll(component);
}

bool ComponentRegistry::IsRunnable(const Component* component) {
    return component != nullptr && component->m_awoken && component->isActiveAndEnabled();
}

void ComponentRegistry::EnsureStarted(Component& component) {
    if (!component.m_started) {
        component.m_started = true;
        component.Start();
    }
}

void ComponentRegistry::RunPendingStarts() {
    // The count is fixed up front, so components added by a Start are left for a later pass.
    // Indexing survives the vector growing, and removed entries read as null.
    const std::size_t count = m_components.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* component = m_components[i]; IsRunnable(component) && !component->m_started) {
            EnsureStarted(*component);
        }
    }
}

void ComponentRegistry::BeginConstruction() {
    // Nested scopes only raise the depth; the outermost one records where its share of the queue
    // begins.
    if (m_constructionDepth++ == 0) {
        m_scopeStarts.push_back(m_waitingToWake.size());
    }
}

void ComponentRegistry::EndConstruction() {
    // The depth is back at 0 before anything wakes, otherwise Wake would queue the components
    // again.
    if (--m_constructionDepth > 0) {
        return;
    }
    // Only this scope's share wakes. A component woken here that builds a template opens a scope of
    // its own, whose components join the list after this share and wake when that scope ends, so
    // they never see the rest of this share before it is awake, nor the other way round.
    const std::size_t begin = m_scopeStarts.back();
    const std::size_t end = m_waitingToWake.size();
    for (std::size_t i = begin; i < end; ++i) {
        Component* component = m_waitingToWake[i];
        // Null means the component was removed while waiting. One under an inactive object is
        // dropped from the queue unwoken, and SetEffectiveActive wakes it on later activation.
        if (component != nullptr && component->gameObject().activeInHierarchy()) {
            Wake(*component);
        }
    }
    // With a share at indices 0 to 2, an Awake that builds two components uses 3 and 4; its inner
    // scope wakes them and shrinks the list to 3 before this loop continues.
    m_waitingToWake.resize(begin);
    m_scopeStarts.pop_back();
}

void ComponentRegistry::ScheduleDestroy(GameObject& object) {
    if (object.isDestroying()) {
        return;
    }
    object.m_destroying = true;
    for (const auto& component : object.components()) {
        component->m_destroying = true;
    }
    // Children are queued before their parent, and a child already marked is skipped because it
    // was queued earlier.
    for (GameObject* child : object.children()) {
        ScheduleDestroy(*child);
    }
    m_objectsToDestroy.emplace_back(object);
}

void ComponentRegistry::ScheduleDestroy(GameObject& object, double gameTime) {
    // The object isn't marked as destroying yet, so it stays fully active until its time comes.
    m_delayedDestroys.push_back({Ref<GameObject>(object), gameTime});
}

void ComponentRegistry::ScheduleDestroy(Component& component) {
    if (component.isDestroying()) {
        return;
    }
    component.m_destroying = true;
    m_componentsToDestroy.emplace_back(component);
}

void ComponentRegistry::FlushDestroyed(double gameTime) {
    // The predicate also does work: a due object is scheduled here, which appends to
    // m_objectsToDestroy and leaves the list being filtered alone. Entries whose object has gone
    // are dropped too.
    std::erase_if(m_delayedDestroys, [this, gameTime](const DelayedDestroy& delayed) {
        GameObject* object = delayed.object.get();
        if (object != nullptr && delayed.gameTime <= gameTime) {
            ScheduleDestroy(*object);
        }
        return object == nullptr || delayed.gameTime <= gameTime;
    });
    // OnDestroy may destroy further objects; keep going until nothing is left.
    while (!m_objectsToDestroy.empty() || !m_componentsToDestroy.empty()) {
        // Swapping the list out lets OnDestroy schedule more objects without changing the one
        // being walked; the outer loop picks them up.
        const auto objects = std::exchange(m_objectsToDestroy, {});
        for (const Ref<GameObject>& object : objects) {
            if (GameObject* alive = object.get()) {
                DestroyImmediate(*alive);
            }
        }
        const auto components = std::exchange(m_componentsToDestroy, {});
        for (const Ref<Component>& component : components) {
            if (Component* alive = component.get()) {
                GameObject& owner = alive->gameObject();
                DestroyComponentNow(*alive);
                // Erased last, because OnDisable and OnDestroy still run on the component.
                owner.EraseComponent(*alive);
            }
        }
    }
    Compact();
}

void ComponentRegistry::DestroyComponentNow(Component& component) {
    // Also covers direct calls that skipped scheduling. The mark makes SetEffectiveActive return
    // early, so a hook can't enable the component again.
    component.m_destroying = true;
    if (component.m_enableDelivered) {
        component.m_enableDelivered = false;
        component.OnDisable();
    }
    Engine::Get().routines().StopAll(component);
    // A component that never woke gets no OnDestroy.
    if (component.m_awoken) {
        component.OnDestroy();
    }
    Remove(component);
}

// Works from the leaves up: children are destroyed before the object's own components, and Release
// comes last because the steps before it still use the object.
void ComponentRegistry::DestroyImmediate(GameObject& object) {
    object.m_destroying = true;
    for (GameObject* child : object.children()) {
        DestroyImmediate(*child);
    }
    for (const auto& component : object.components()) {
        DestroyComponentNow(*component);
    }
    object.transform().DetachFromParent();
    object.scene().Release(object);
}

void ComponentRegistry::Remove(Component& component) {
    if (component.m_registryIndex == Component::NOT_REGISTERED) {
        return;
    }
    // Nulled rather than erased, since erasing would shift the entries under a running pass and
    // invalidate the indices stored in other components.
    m_components[component.m_registryIndex] = nullptr;
    component.m_registryIndex = Component::NOT_REGISTERED;
    m_needsCompaction = true;
    std::replace(m_waitingToWake.begin(), m_waitingToWake.end(), &component,
                 static_cast<Component*>(nullptr));
}

void ComponentRegistry::Compact() {
    if (!m_needsCompaction) {
        return;
    }
    std::erase(m_components, nullptr);
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        // Closing holes moves entries: in [A, null, C], C goes from index 2 to 1 and must be told.
        m_components[i]->m_registryIndex = i;
    }
    m_needsCompaction = false;
}

ConstructionScope::ConstructionScope() {
    Engine::Get().components().BeginConstruction();
}

// When this closes the outermost scope, Awake and OnEnable run inside the destructor.
ConstructionScope::~ConstructionScope() {
    Engine::Get().components().EndConstruction();
}

} // namespace engine
