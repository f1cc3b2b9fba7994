#pragma once

#include <string>
#include <vector>

namespace engine {

// A key of an attachment timeline: from `time` (seconds) the slot shows the attachment of that name
// (an empty name hides the slot).
struct AttachmentKey {
    float time = 0.0f;
    std::string name;
};

// Switches of one slot's attachment over time, stepped: a key holds until the next one. Before the first
// key the timeline leaves the slot alone.
class AttachmentTimeline {
public:
    // `keys` must not be empty; they are put in time order.
    AttachmentTimeline(int slotIndex, std::vector<AttachmentKey> keys);

    int slotIndex() const { return m_slotIndex; }
    float lastKeyTime() const { return m_keys.back().time; }

    // The name in force at `time`, or none before the first key.
    const std::string* NameAt(float time) const;

private:
    int m_slotIndex;
    std::vector<AttachmentKey> m_keys;
};

} // namespace engine
