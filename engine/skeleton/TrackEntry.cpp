/*
 * Gives a track entry's fade-in weight, guarding the division against a zero duration.
 */
#include "engine/skeleton/TrackEntry.hpp"

#include "engine/core/Mathf.hpp"

namespace engine {

float TrackEntry::MixAlpha() const {
    if (!m_mixingFrom || m_mixDuration <= 0.0f) {
        return 1.0f;
    }
    return Mathf::Clamp01(m_mixTime / m_mixDuration);
}

} // namespace engine
