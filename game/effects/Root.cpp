/*
 * Keeps one shared reference to the scene's root, filled lazily by Instance(), which the static
 * helpers for the transform and for starting routines go through.
 */
#include "game/effects/Root.hpp"

#include "engine/core/Engine.hpp"

#include <string>

Root* Root::Instance() {
    if (!m_instance) {
        Root* found = engine::FindObjectOfType<Root>();
        if (found == nullptr) {
            found = &engine::GameObject::Create(std::string(OBJECT_NAME)).AddComponent<Root>();
        }
        m_instance = found;
    }
    return m_instance.get();
}

engine::Transform& Root::Transform() {
    return Instance()->transform();
}

bool Root::StartRoutineOnRoot(std::string name, engine::Routine routine) {
    return Instance()->StartRoutine(std::move(name), std::move(routine));
}

void Root::StopRoutineOnRoot(std::string_view name) {
    // Checks m_instance instead of calling Instance(), so a stop request does not create a root.
    if (m_instance) {
        m_instance->StopRoutine(name);
    }
}

void Root::OnDestroy() {
    // A second Root being destroyed must not clear the reference to the recorded one.
    if (m_instance == this) {
        m_instance = nullptr;
    }
}
