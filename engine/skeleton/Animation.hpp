#pragma once

#include "engine/skeleton/AttachmentTimeline.hpp"
#include "engine/skeleton/BoneTimeline.hpp"
#include "engine/skeleton/EventTimeline.hpp"

#include <string>
#include <vector>

namespace engine {

class Skeleton;

// A named animation of skeleton data: timelines for bone rotations, translations and scales, slot
// attachment switches and named events, `duration` seconds long. Playing it looped wraps the time; played
// once it holds its last pose after the end. Times handed in are track times, seconds since playback
// began, which may run past the duration.
class Animation {
public:
    Animation(std::string name, float duration, std::vector<BoneTimeline> boneTimelines,
              std::vector<AttachmentTimeline> attachmentTimelines, EventTimeline events);

    const std::string& name() const { return m_name; }
    float duration() const { return m_duration; }

    // The time within the animation that the track time `time` shows.
    float LocalTime(float time, bool loop) const;
    // Poses the skeleton at track time `time`: the keyed bone properties and the slots whose attachment
    // keys are in force; everything else is left as it was.
    void Apply(Skeleton& skeleton, float time, bool loop) const;
    // Appends the events passed when the track time moves from `lastTime` (exclusive; negative before
    // the first update, so keys at 0 fire) to `time` (inclusive), once per loop passed.
    void CollectEvents(float lastTime, float time, bool loop, std::vector<AnimationEvent>& out) const;

private:
    std::string m_name;
    float m_duration;
    std::vector<BoneTimeline> m_boneTimelines;
    std::vector<AttachmentTimeline> m_attachmentTimelines;
    EventTimeline m_events;
};

} // namespace engine
