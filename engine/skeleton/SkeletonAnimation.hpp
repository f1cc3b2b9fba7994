#pragma once

#include "engine/skeleton/AnimationState.hpp"
#include "engine/skeleton/SkeletonRenderer.hpp"

namespace engine {

// A skeleton renderer that animates its skeleton: every frame it advances its animation state by the
// frame's game time (so a time scale of 0 freezes it), poses the skeleton and updates the bones' world
// transforms, before late updates read them. The state outlives rebuilds, so listeners to its events
// stay subscribed; building the skeleton again gives the state the new data and clears its tracks.
class SkeletonAnimation : public SkeletonRenderer {
public:
    AnimationState& state() { return m_state; }
    const AnimationState& state() const { return m_state; }

    void Update() override;
    void Describe(nlohmann::json& out) const override;

protected:
    void OnSkeletonBuilt() override;

private:
    AnimationState m_state;
};

} // namespace engine
