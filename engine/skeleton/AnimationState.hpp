#pragma once
// Plays animations of one skeleton on numbered tracks.
//
// Each track plays one entry at a time and holds a queue of entries to follow it. `SetAnimation`
// replaces what a track plays at once; `AddAnimation` queues an entry to start `delay` seconds after the
// one before it started (a delay of 0 or less: when that one ends, less the crossfade, plus the delay).
// A replaced entry fades out under the new one over the mix duration that `AnimationStateData` gives
// the pair. `Update` advances the time (scaled by the state's and each entry's time scale) and raises
// the events; `Apply` poses a skeleton from its setup pose, tracks in order, higher tracks over lower.
//
// Events go out through engine events after the state has settled, so a listener may set or queue
// animations itself: Start when an entry becomes current, End when it stops being current (replaced or
// cleared), Complete each time it reaches the end of its animation (every loop for a looped one, once
// for a single one), and the animation's named events ("Step") as playback passes their keys. Entries
// fading out fire no named events.

#include "engine/core/Event.hpp"
#include "engine/skeleton/AnimationStateData.hpp"
#include "engine/skeleton/TrackEntry.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Skeleton;

class AnimationState {
public:
    static constexpr int MAX_TRACKS = 16;

    AnimationState() = default;
    explicit AnimationState(std::shared_ptr<const AnimationStateData> data);

    // None until data is set. Setting data clears every track.
    const AnimationStateData* data() const { return m_data.get(); }
    void SetData(std::shared_ptr<const AnimationStateData> data);

    float timeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }

    // The entry now playing on the track; none when the name is unknown or the track is out of range
    // (both logged as errors).
    std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, std::string_view name, bool loop);
    // The queued entry (current at once when the track is empty); none as for `SetAnimation`.
    std::shared_ptr<TrackEntry> AddAnimation(int trackIndex, std::string_view name, bool loop, float delay);
    void ClearTrack(int trackIndex);
    void ClearTracks();
    // None when the track plays nothing.
    const TrackEntry* GetCurrent(int trackIndex) const;
    int trackCount() const { return static_cast<int>(m_tracks.size()); }

    // Advances every track by `deltaSeconds` of game time.
    void Update(float deltaSeconds);
    void Apply(Skeleton& skeleton);

    using EntryEvent = Event<AnimationState&, int, const TrackEntry&>;
    EntryEvent OnStart;
    EntryEvent OnEnd;
    EntryEvent OnComplete;
    Event<AnimationState&, int, const AnimationEvent&> OnEvent;

private:
    enum class PendingKind { Start, End, Complete, Named };
    struct Pending {
        PendingKind kind;
        std::shared_ptr<TrackEntry> entry;
        AnimationEvent event;
    };

    std::shared_ptr<TrackEntry> NewEntry(int trackIndex, std::string_view name, bool loop);
    void SetCurrent(int trackIndex, std::shared_ptr<TrackEntry> entry);
    void UpdateTrack(int trackIndex, float deltaSeconds);
    // Moves an entry's time to `trackTime`, queueing the events and the completion passed on the way.
    void Advance(const std::shared_ptr<TrackEntry>& entry, float trackTime);
    static void UpdateMixingFrom(TrackEntry& to, float deltaSeconds);
    static void ApplyEntry(const TrackEntry& entry, Skeleton& skeleton);
    void Queue(PendingKind kind, const std::shared_ptr<TrackEntry>& entry, AnimationEvent event = {});
    void Drain();

    std::shared_ptr<const AnimationStateData> m_data;
    std::vector<std::shared_ptr<TrackEntry>> m_tracks;
    float m_timeScale = 1.0f;
    std::vector<Pending> m_pending;
    std::vector<AnimationEvent> m_collected;
    bool m_draining = false;
};

} // namespace engine
