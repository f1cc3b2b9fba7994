/*
 * Handlers enter and leave a list on the shared instance, and each fixed step restarts the timers
 * of those near this object. Handlers out of range are merely left without a restart; nothing here
 * puts them to sleep.
 */
#include "game/generator/scene/OptimizationCore.hpp"

#include "engine/core/Transform.hpp"
#include "game/generator/scene/OptimizationHandler.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

void OptimizationCore::Awake() {
    Instance = this;
}

void OptimizationCore::RegisterHandler(OptimizationHandler& handler) {
    m_optimizationHandlers.emplace_back(&handler);
}

void OptimizationCore::UnregisterHandler(OptimizationHandler& handler) {
    const auto found = std::find_if(
        m_optimizationHandlers.begin(), m_optimizationHandlers.end(),
        [&handler](const engine::Ref<OptimizationHandler>& entry) { return entry.get() == &handler; });
    // An unknown handler is ignored, and a call removes at most one entry.
    if (found != m_optimizationHandlers.end()) {
        m_optimizationHandlers.erase(found);
    }
}

void OptimizationCore::UpdateEnemiesState() {
    const engine::Vector3 center = transform().position();
    // Squared distances are compared, which saves a root. With a distance of 10, offsets 6 and 8
    // give 100, which is not below 100, so the edge itself is outside. Depth is ignored.
    const float range = m_activeDistance * m_activeDistance;
    for (const engine::Ref<OptimizationHandler>& entry : m_optimizationHandlers) {
        OptimizationHandler* const handler = entry.get();
        if (handler == nullptr) {
            continue;
        }
        const engine::Vector3 position = handler->transform().position();
        const float dx = center.x - position.x;
        const float dy = center.y - position.y;
        if (dx * dx + dy * dy < range) {
            handler->ResetTimer();
        }
    }
}

void OptimizationCore::FixedUpdate() {
    UpdateEnemiesState();
}

void OptimizationCore::OnDestroy() {
    // A later core may have taken over the shared reference, which must then survive this one.
    if (Instance.get() == this) {
        Instance = nullptr;
    }
    m_optimizationHandlers.clear();
}

void OptimizationCore::Describe(nlohmann::json& out) const {
    out["activeDistance"] = m_activeDistance;
    out["handlers"] = m_optimizationHandlers.size();
}
