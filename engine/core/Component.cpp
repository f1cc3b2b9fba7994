/*
 * Holds a component's own flags and forwards the rest to the running engine: activation changes go
 * to the registry, routines and delayed calls to the scheduler. Anything that reads the game
 * object needs m_gameObject set, since it starts out null.
 */
#include "engine/core/Component.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TypeName.hpp"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Both parameters are taken by value so the coroutine frame owns them; references could dangle
// once the caller returns during the wait.
Routine InvokeAfter(float delaySeconds, std::function<void()> action) {
    co_await WaitForSeconds{delaySeconds};
    action();
}

} // namespace

Component::~Component() {
    // The engine may already be gone when a component is freed, and Get asserts that one exists. A
    // component destroyed through the registry has its index reset already.
    if (m_registryIndex != NOT_REGISTERED && Engine::Exists()) {
        Engine::Get().components().Remove(*this);
    }
}

Transform& Component::transform() const {
    return m_gameObject->transform();
}

void Component::setEnabled(bool enabled) {
    if (m_enabled == enabled) {
        return;
    }
    // Stored before the registry is told, because SetEffectiveActive reads isActiveAndEnabled.
    // Before Awake, or under an inactive object, the flag alone changes and is read when the
    // component wakes.
    m_enabled = enabled;
    if (m_awoken && m_gameObject->activeInHierarchy()) {
        Engine::Get().components().SetEffectiveActive(*this, enabled);
    }
}

bool Component::isActiveAndEnabled() const {
    return m_enabled && !isDestroying() && m_gameObject->activeInHierarchy();
}

bool Component::StartRoutine(std::string name, Routine routine) {
    // A component marked for destruction is refused as well, so nothing new starts on it during
    // the rest of the frame.
    if (!isActiveAndEnabled()) {
        Log::Warning("Coroutine '" + name + "' couldn't be started because the game object '" +
                         m_gameObject->name() + "' is inactive!",
                     *this);
        return false;
    }
    Engine::Get().routines().Start(*this, std::move(name), std::move(routine),
                                   RoutineScheduler::Kind::Routine);
    return true;
}

void Component::StopRoutine(std::string_view name) {
    Engine::Get().routines().Stop(*this, name, RoutineScheduler::Kind::Routine);
}

void Component::StopAllRoutines() {
    Engine::Get().routines().StopAll(*this);
}

bool Component::IsRoutineRunning(std::string_view name) const {
    return Engine::Get().routines().IsRunning(*this, name, RoutineScheduler::Kind::Routine);
}

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> action) {
    if (!isActiveAndEnabled()) {
        Log::Warning("Invoke '" + name + "' ignored because the game object '" + m_gameObject->name() +
                         "' is inactive",
                     *this);
        return;
    }
    // The kind matches the one CancelInvoke and IsInvoking pass; StopRoutine asks for
    // Kind::Routine instead.
    Engine::Get().routines().Start(*this, std::move(name), InvokeAfter(delaySeconds, std::move(action)),
                                   RoutineScheduler::Kind::Invoke);
}

void Component::CancelInvoke(std::string_view name) {
    Engine::Get().routines().Stop(*this, name, RoutineScheduler::Kind::Invoke);
}

bool Component::IsInvoking(std::string_view name) const {
    return Engine::Get().routines().IsRunning(*this, name, RoutineScheduler::Kind::Invoke);
}

void Component::Describe(nlohmann::json& /*out*/) const {}

std::string Component::typeName() const {
    return DemangledName(typeid(*this));
}

} // namespace engine
