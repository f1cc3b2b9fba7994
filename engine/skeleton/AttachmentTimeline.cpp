/*
 * Keeps the keys sorted so that a binary search finds the one in force.
 */
#include "engine/skeleton/AttachmentTimeline.hpp"

#include "engine/core/Assert.hpp"

#include <algorithm>

namespace engine {

AttachmentTimeline::AttachmentTimeline(int slotIndex, std::vector<AttachmentKey> keys)
    : m_slotIndex(slotIndex), m_keys(std::move(keys)) {
    ZET_ASSERT(!m_keys.empty(), "AttachmentTimeline needs at least one key");
    // Keys at the same time keep their given order, and the last of them wins.
    std::ranges::stable_sort(m_keys, {}, &AttachmentKey::time);
}

const std::string* AttachmentTimeline::NameAt(float time) const {
    // Finds the first key later than `time`; the one before it holds. With keys at 0.5 and 1, time
    // 1 gives the second and 0.2 gives none.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &AttachmentKey::time);
    return next == m_keys.begin() ? nullptr : &(next - 1)->name;
}

} // namespace engine
