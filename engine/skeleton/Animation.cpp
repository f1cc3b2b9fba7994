/*
 * Poses a skeleton at a track time and gathers the events passed between two track times. An
 * Animation holds no playback state: the caller keeps the last time and passes it to
 * CollectEvents(). Apply() wraps or clamps the time first, while CollectEvents() works on
 * unwrapped times so it can tell how many loops went by.
 */
#include "engine/skeleton/Animation.hpp"

#include "engine/skeleton/Skeleton.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Animation::Animation(std::string name, float duration, std::vector<BoneTimeline> boneTimelines,
                     std::vector<AttachmentTimeline> attachmentTimelines, EventTimeline events)
    : m_name(std::move(name)), m_duration(std::max(duration, 0.0f)),
      m_boneTimelines(std::move(boneTimelines)), m_attachmentTimelines(std::move(attachmentTimelines)),
      m_events(std::move(events)) {}

float Animation::LocalTime(float time, bool loop) const {
    if (loop && m_duration > 0.0f) {
        // With a duration of 2, time 5 shows 1 and time 2 shows 0, so a loop's end is already its
        // start. The duration check above keeps fmod from dividing by zero.
        return std::fmod(std::max(time, 0.0f), m_duration);
    }
    return std::clamp(time, 0.0f, m_duration);
}

void Animation::Apply(Skeleton& skeleton, float time, bool loop) const {
    const float local = LocalTime(time, loop);
    std::vector<Bone>& bones = skeleton.bones();
    for (const BoneTimeline& timeline : m_boneTimelines) {
        // The index is not checked, so the skeleton must have the bones and slots this animation
        // was built for.
        timeline.Apply(bones[static_cast<std::size_t>(timeline.boneIndex())], local);
    }
    std::vector<Slot>& slots = skeleton.slots();
    for (const AttachmentTimeline& timeline : m_attachmentTimelines) {
        // Null leaves the slot alone, whereas an empty name clears its attachment.
        if (const std::string* name = timeline.NameAt(local)) {
            slots[static_cast<std::size_t>(timeline.slotIndex())].setAttachment(
                name->empty() ? nullptr : skeleton.GetAttachment(timeline.slotIndex(), *name));
        }
    }
}

void Animation::CollectEvents(float lastTime, float time, bool loop, std::vector<AnimationEvent>& out) const {
    if (m_events.Empty() || time <= lastTime) {
        return;
    }
    if (!loop || m_duration <= 0.0f) {
        m_events.Collect(lastTime, time, out);
        return;
    }
    const float firstCycle = lastTime < 0.0f ? 0.0f : std::floor(lastTime / m_duration);
    const float lastCycle = std::floor(time / m_duration);
    // Before the first update the last time is negative, which takes in the keys at 0.
    float from = lastTime < 0.0f ? lastTime : std::max(lastTime - firstCycle * m_duration, 0.0f);
    for (float cycle = firstCycle; cycle < lastCycle; ++cycle) {
        m_events.Collect(from, m_duration, out);
        // Below 0 because the start is exclusive: the next loop has to include its keys at 0.
        from = -1.0f;
    }
    // With a duration of 2, going from 1.5 to 4.5 collects 1.5 to 2, then one full loop, then the
    // start up to 0.5.
    m_events.Collect(from, time - lastCycle * m_duration, out);
}

} // namespace engine
