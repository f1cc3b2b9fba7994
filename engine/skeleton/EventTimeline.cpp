/*
 * Sorts the event keys by time once, then answers each time window with two binary searches.
 */
#include "engine/skeleton/EventTimeline.hpp"

#include <algorithm>

namespace engine {

EventTimeline::EventTimeline(std::vector<AnimationEvent> keys) : m_keys(std::move(keys)) {
    std::ranges::stable_sort(m_keys, {}, &AnimationEvent::time);
}

void EventTimeline::Collect(float lastTime, float time, std::vector<AnimationEvent>& out) const {
    const auto first = std::ranges::upper_bound(m_keys, lastTime, {}, &AnimationEvent::time);
    const auto end = std::ranges::upper_bound(m_keys, time, {}, &AnimationEvent::time);
    // When `time` lies before `lastTime`, `first` is past `end`, so `<` ends the loop at once
    // where `!=` would run on.
    for (auto key = first; key < end; ++key) {
        out.push_back(*key);
    }
}

} // namespace engine
