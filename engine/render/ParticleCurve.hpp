#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// A value over a particle's life: keys at times in [0, 1] (0 at birth, 1 at death), joined by straight
// lines, holding the first key's value before it and the last key's after it. A curve without keys
// reads 1 everywhere, so an unset curve leaves what it multiplies as it was.
class ParticleCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 1.0f;
    };

    ParticleCurve() = default;
    ParticleCurve(std::initializer_list<Key> keys);

    // Keys may be added in any order; two keys at the same time make a jump there.
    void AddKey(float time, float value);

    float Evaluate(float time) const;

private:
    std::vector<Key> m_keys; // by time
};

} // namespace engine
