#pragma once

#include "engine/skeleton/Animation.hpp"

#include <memory>

namespace engine {

// One animation playing, or queued to play, on a track of an animation state. Track time counts the
// seconds of this entry's own playback; a looped entry plays its animation over and over, a single one
// holds the last pose once the time passes the end. While it fades in over `mixDuration` seconds the
// entry it replaced keeps playing under it as `mixingFrom`.
class TrackEntry {
public:
    TrackEntry(int trackIndex, const Animation& animation, bool loop)
        : m_trackIndex(trackIndex), m_animation(&animation), m_loop(loop) {}

    int trackIndex() const { return m_trackIndex; }
    const Animation& animation() const { return *m_animation; }
    bool loop() const { return m_loop; }
    float trackTime() const { return m_trackTime; }
    // The time within the animation shown now.
    float AnimationTime() const { return m_animation->LocalTime(m_trackTime, m_loop); }
    // Queued: seconds of the previous entry's track time after which this one starts. Current: seconds
    // still to wait before its time starts running.
    float delay() const { return m_delay; }

    // Multiplies the state's time for this entry.
    float timeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }
    float mixDuration() const { return m_mixDuration; }
    void setMixDuration(float seconds) { m_mixDuration = seconds; }
    // How far the fade-in has come, 1 once it is done.
    float MixAlpha() const;

    const TrackEntry* mixingFrom() const { return m_mixingFrom.get(); }

private:
    friend class AnimationState;

    int m_trackIndex;
    const Animation* m_animation;
    bool m_loop;
    float m_trackTime = 0.0f;
    // The track time events and completion were last checked at; negative before the first update, so
    // keys at time 0 fire. An entry replaced before its first update was never seen and is not faded
    // out from.
    float m_lastTime = -1.0f;
    float m_delay = 0.0f;
    float m_timeScale = 1.0f;
    float m_mixDuration = 0.0f;
    float m_mixTime = 0.0f;
    std::shared_ptr<TrackEntry> m_mixingFrom;
    std::shared_ptr<TrackEntry> m_next;
};

} // namespace engine
