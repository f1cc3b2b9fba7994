#pragma once
// Keeps the far parts of a generated level asleep: every physics step it refreshes each registered
// handler within `m_activeDistance` of its own object, measured in the x-y plane, which wakes the
// handler's object and keeps it awake for that handler's delay. Handlers of sleeping objects are
// tested too: that is how they wake. One per scene (a scene singleton), on the play camera, which
// follows the local player.

#include "engine/core/Ref.hpp"
#include "game/core/singletons/SceneSingleton.hpp"

#include <vector>

class OptimizationHandler;

class OptimizationCore final : public SceneSingleton<OptimizationCore> {
public:
    // Setting: the range that stays awake, world units.
    float m_activeDistance = 15.0f;

    // Handlers in registration order.
    const std::vector<engine::Ref<OptimizationHandler>>& handlers() const { return m_optimizationHandlers; }
    void RegisterHandler(OptimizationHandler& handler);
    // Removes its first registration.
    void UnregisterHandler(OptimizationHandler& handler);
    // The range pass.
    void UpdateEnemiesState();

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void Describe(nlohmann::json& out) const override;

private:
    std::vector<engine::Ref<OptimizationHandler>> m_optimizationHandlers;
};
