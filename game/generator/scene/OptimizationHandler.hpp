#pragma once
// Lets its object sleep while it is far from the scene's optimisation core: the object stays awake
// for `m_disableDelay` seconds after it was last in range, then deactivates itself, and the core wakes
// it when it comes in range again. It registers with the core when the scene starts (the first time
// its object is active); in a scene without a core it does nothing and its object stays awake. Waking and
// sleeping are recorded as "optimization" events.

#include "engine/core/Component.hpp"

class OptimizationHandler final : public engine::Component {
public:
    // Setting: seconds an object stays awake after it was last in range.
    float m_disableDelay = 3.0f;

    float currentTime() const { return m_currentTime; }
    // Wakes the object and gives it a fresh delay.
    void ResetTimer();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Describe(nlohmann::json& out) const override;

private:
    void Record(const char* event) const;

    // Seconds left before the object deactivates itself.
    float m_currentTime = 0.0f;
    bool m_registered = false;
};
