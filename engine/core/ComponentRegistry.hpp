#pragma once
// Every live component in creation order, which is the order of every update pass. Also wakes
// components (Awake, then OnEnable) when they become active, holding them back while a template or
// scene is still being built, and performs deferred destruction at the end of the frame.

#include "engine/core/Ref.hpp"

#include <cstddef>
#include <vector>

namespace engine {

class Component;
class GameObject;

class ComponentRegistry {
public:
    void Add(Component& component);
    // Calls Awake / OnEnable now, or after the current construction scope.
    void Wake(Component& component);
    // Delivers OnEnable or OnDisable for a change of effective state.
    void SetEffectiveActive(Component& component, bool active);

    // Runs `pass` on every component that is awake, active and enabled, starting it first when
    // needed. Components added during the pass wait for the next one.
    template <class Pass> void ForEachActive(Pass&& pass) {
        const std::size_t count = m_components.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (Component* component = m_components[i]; IsRunnable(component)) {
                EnsureStarted(*component);
                if (IsRunnable(m_components[i])) {
                    pass(*component);
                }
            }
        }
    }
    // Calls Start on every runnable component that has not started yet.
    void RunPendingStarts();

    // A construction scope: what is created inside it wakes when the outermost scope ends. A scope
    // opened while an earlier scope's components are being woken (an Awake that instantiates a
    // template) is outermost again, and wakes only what it created itself.
    void BeginConstruction();
    void EndConstruction();

    void ScheduleDestroy(GameObject& object);
    // Destroys the object at the end of the first frame whose game time reaches `gameTime`.
    void ScheduleDestroy(GameObject& object, double gameTime);
    void ScheduleDestroy(Component& component);
    // Destroys what was scheduled during the frame (and what their OnDestroy scheduled).
    void FlushDestroyed(double gameTime);
    // Runs OnDisable / OnDestroy on the object's subtree and frees it, now.
    void DestroyImmediate(GameObject& object);
    // Forgets a component that is being freed.
    void Remove(Component& component);

    const std::vector<Component*>& all() const { return m_components; }

private:
    static bool IsRunnable(const Component* component);
    static void EnsureStarted(Component& component);
    void Compact();

    void DestroyComponentNow(Component& component);

    std::vector<Component*> m_components;
    // Components created inside construction scopes, in creation order; an entry is nulled when its
    // component is freed before it woke, so the indices of the open scopes stay valid.
    std::vector<Component*> m_waitingToWake;
    // Where each open outermost scope's share of m_waitingToWake begins.
    std::vector<std::size_t> m_scopeStarts;

    struct DelayedDestroy {
        Ref<GameObject> object;
        double gameTime;
    };
    std::vector<Ref<GameObject>> m_objectsToDestroy;
    std::vector<Ref<Component>> m_componentsToDestroy;
    std::vector<DelayedDestroy> m_delayedDestroys;
    int m_constructionDepth = 0;
    bool m_needsCompaction = false;
};

// Holds back Awake/OnEnable of everything created in its lifetime until it ends.
class ConstructionScope {
public:
    ConstructionScope();
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

} // namespace engine
