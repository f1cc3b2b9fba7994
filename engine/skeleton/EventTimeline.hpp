#pragma once

#include "engine/skeleton/AnimationEvent.hpp"

#include <vector>

namespace engine {

// The named event keys of an animation, in time order.
class EventTimeline {
public:
    EventTimeline() = default;
    explicit EventTimeline(std::vector<AnimationEvent> keys);

    bool Empty() const { return m_keys.empty(); }
    float lastKeyTime() const { return m_keys.empty() ? 0.0f : m_keys.back().time; }

    // Appends the keys with lastTime < time <= `time`, in order.
    void Collect(float lastTime, float time, std::vector<AnimationEvent>& out) const;

private:
    std::vector<AnimationEvent> m_keys;
};

} // namespace engine
