/*
 * Keeps keys sorted by time and blends between the two around the requested time.
 */
#include "engine/render/ParticleCurve.hpp"

#include <algorithm>

namespace engine {

ParticleCurve::ParticleCurve(std::initializer_list<Key> keys) {
    for (const Key& key : keys) {
        AddKey(key.time, key.value);
    }
}

void ParticleCurve::AddKey(float time, float value) {
    // Inserting after equal times keeps such keys in the order they were added.
    const auto after = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    m_keys.insert(after, Key{time, value});
}

float ParticleCurve::Evaluate(float time) const {
    if (m_keys.empty()) {
        return 1.0f;
    }
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin()) {
        return m_keys.front().value;
    }
    if (next == m_keys.end()) {
        return m_keys.back().value;
    }
    const Key& previous = *(next - 1);
    // The divisor is above zero, since previous.time <= time < next->time. Keys (0, 1) and (1, 0)
    // read at 0.25 give 0.75.
    const float t = (time - previous.time) / (next->time - previous.time);
    return previous.value + (next->value - previous.value) * t;
}

} // namespace engine
