/*
 * Computes a note's level from time alone, with no stored progress, so times may be asked for in
 * any order.
 */
#include "engine/audio/Envelope.hpp"

#include <algorithm>

namespace engine {

float Envelope::HeldLevelAt(float t) const {
    // An attack of 0 fails this test, so nothing is divided by zero.
    if (t < attack) {
        return t / attack;
    }
    if (t < attack + decay) {
        const float remaining = 1.0f - (t - attack) / decay;
        return sustain + (1.0f - sustain) * remaining * remaining;
    }
    return sustain;
}

float Envelope::LevelAt(float t, float gate) const {
    if (t < 0.0f) {
        return 0.0f;
    }
    if (t < gate) {
        return HeldLevelAt(t);
    }
    if (release <= 0.0f) {
        return 0.0f;
    }
    const float remaining = 1.0f - std::min(1.0f, (t - gate) / release);
    // A gate of 0.1 s with an attack of 0.2 s starts the fade from 0.5, not from 1.
    return HeldLevelAt(gate) * remaining * remaining;
}

} // namespace engine
