#pragma once
// A component: behaviour attached to a game object.
//
// The engine drives every component through the classic lifecycle: `Awake` once, when its object is
// first active (after the whole template or scene it belongs to has been built, so companions can be
// looked up there); `OnEnable` / `OnDisable` whenever it becomes (in)active through its own enabled
// flag or its object's active state; `Start` before its first update; `FixedUpdate` every physics
// step; `Update` and `LateUpdate` every frame; `OnDestroy` at the end of the frame in which it or its
// object was destroyed. Timed routines and delayed invocations started on a component stop when the
// component is disabled, its object deactivated, or either destroyed.

#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Starts a timed routine under a name; it runs at once up to its first wait. Fails (returning
    // false, with a warning) when the object is inactive. A second routine may share a name;
    // `StopRoutine` stops all routines of that name.
    bool StartRoutine(std::string name, Routine routine);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    // Calls `action` after `delaySeconds` of game time, unless cancelled by name first.
    void Invoke(std::string name, float delaySeconds, std::function<void()> action);
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;

    // Adds the fields that describe this component's state to the runner's dump.
    virtual void Describe(nlohmann::json& out) const;
    // The component's class name with its namespace, e.g. "Kelp::Player".
    std::string typeName() const;

    // Lifecycle and contact messages; the engine calls them, game code overrides them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

private:
    friend class GameObject;
    friend class ComponentRegistry;

    static constexpr std::size_t NOT_REGISTERED = static_cast<std::size_t>(-1);

    GameObject* m_gameObject = nullptr;
    std::size_t m_registryIndex = NOT_REGISTERED;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    // Whether OnEnable was the last of OnEnable/OnDisable delivered, so each pair stays balanced.
    bool m_enableDelivered = false;
};

} // namespace engine

// The template members above are defined with GameObject, which needs this class complete.
#include "engine/core/GameObject.hpp"
