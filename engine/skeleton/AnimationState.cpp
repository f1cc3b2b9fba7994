/*
 * Keeps a chain of shared entries per track: the one in the slot, those due after it through
 * `m_next`, and those fading out under it through `m_mixingFrom`. Starting, queueing and updating
 * move entries along these chains and put notifications in `m_pending`; `Drain` calls the
 * listeners once the tracks are consistent again. `Apply` changes no track state. It reads the
 * times `Update` left behind and blends each chain into the skeleton, so a frame updates first and
 * applies after.
 */
#include "engine/skeleton/AnimationState.hpp"

#include "engine/core/Log.hpp"
#include "engine/skeleton/Skeleton.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationState::AnimationState(std::shared_ptr<const AnimationStateData> data) : m_data(std::move(data)) {}

void AnimationState::SetData(std::shared_ptr<const AnimationStateData> data) {
    // The tracks are emptied before the swap because their entries play animations found in the
    // old skeleton data.
    ClearTracks();
    m_data = std::move(data);
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int trackIndex, std::string_view name, bool loop) {
    if (!m_data) {
        Log::Error("Animation '" + std::string(name) +
                   "' cannot play: the animation state has no skeleton data");
        return nullptr;
    }
    if (trackIndex < 0 || trackIndex >= MAX_TRACKS) {
        Log::Error("Animation track " + std::to_string(trackIndex) + " is out of range 0.." +
                   std::to_string(MAX_TRACKS - 1));
        return nullptr;
    }
    const Animation* animation = m_data->skeletonData().FindAnimation(name);
    if (animation == nullptr) {
        Log::Error("Skeleton '" + m_data->skeletonData().name() + "' has no animation '" + std::string(name) +
                   "'");
        return nullptr;
    }
    // Slots are created on first use, so `SetCurrent` and `AddAnimation` may index `m_tracks`
    // unchecked once this has returned an entry.
    if (m_tracks.size() <= static_cast<std::size_t>(trackIndex)) {
        m_tracks.resize(static_cast<std::size_t>(trackIndex) + 1);
    }
    return std::make_shared<TrackEntry>(trackIndex, *animation, loop);
}

// Expects the slot to exist. End is queued before Start, so listeners hear of the old entry
// leaving first.
void AnimationState::SetCurrent(int trackIndex, std::shared_ptr<TrackEntry> entry) {
    std::shared_ptr<TrackEntry>& current = m_tracks[static_cast<std::size_t>(trackIndex)];
    if (current) {
        Queue(PendingKind::End, current);
        // Replacing an entry drops whatever was queued behind it. `UpdateTrack` holds its own
        // pointer to the successor, which therefore survives this.
        current->m_next = nullptr;
        // An entry replaced before its first update was never seen: fade from what was.
        entry->m_mixingFrom = current->m_lastTime >= 0.0f ? current : current->m_mixingFrom;
        if (entry->m_mixingFrom) {
            entry->m_mixDuration = m_data->GetMix(entry->m_mixingFrom->animation(), entry->animation());
        }
    }
    current = std::move(entry);
    Queue(PendingKind::Start, current);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int trackIndex, std::string_view name, bool loop) {
    auto entry = NewEntry(trackIndex, name, loop);
    if (entry) {
        SetCurrent(trackIndex, entry);
        Drain();
    }
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int trackIndex, std::string_view name, bool loop,
                                                         float delay) {
    auto entry = NewEntry(trackIndex, name, loop);
    if (!entry) {
        return nullptr;
    }
    // On an empty track the delay counts from now and holds the entry's own time back; behind
    // another entry it is a point on that entry's track time.
    const std::shared_ptr<TrackEntry>& current = m_tracks[static_cast<std::size_t>(trackIndex)];
    if (!current) {
        entry->m_delay = std::max(delay, 0.0f);
        SetCurrent(trackIndex, entry);
        Drain();
        return entry;
    }
    TrackEntry* last = current.get();
    while (last->m_next) {
        last = last->m_next.get();
    }
    if (delay <= 0.0f) {
        const float duration = last->animation().duration();
        float end = duration;
        // Only the entry now playing can be past its first loop, so its next loop end is used; a
        // looped entry still waiting counts as one pass. With duration 2, track time 4.5, a mix of
        // 0.5 and delay 0, `end` is 2 * (2 + 1) = 6 and the new entry starts at 5.5, its fade
        // finishing as the loop does.
        if (last == current.get() && last->loop() && duration > 0.0f) {
            end = duration * (std::floor(std::max(last->trackTime(), 0.0f) / duration) + 1.0f);
        }
        delay = std::max(end - m_data->GetMix(last->animation(), entry->animation()) + delay, 0.0f);
    }
    entry->m_delay = delay;
    last->m_next = entry;
    return entry;
}

void AnimationState::ClearTrack(int trackIndex) {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= m_tracks.size()) {
        return;
    }
    if (auto& current = m_tracks[static_cast<std::size_t>(trackIndex)]) {
        // The emptied slot leaves nothing to fade from, so the next animation set on this track
        // starts without a crossfade.
        Queue(PendingKind::End, current);
        current = nullptr;
    }
    Drain();
}

void AnimationState::ClearTracks() {
    for (int track = 0; track < trackCount(); ++track) {
        ClearTrack(track);
    }
}

const TrackEntry* AnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= m_tracks.size()) {
        return nullptr;
    }
    return m_tracks[static_cast<std::size_t>(trackIndex)].get();
}

void AnimationState::Update(float deltaSeconds) {
    const float delta = deltaSeconds * m_timeScale;
    for (int track = 0; track < trackCount(); ++track) {
        UpdateTrack(track, delta);
    }
    // Listeners run after all tracks have moved, so none of them sees a half-updated state or
    // changes a track while it is being advanced.
    Drain();
}

// Spends the elapsed time on the current entry and carries what is left over a switch into its
// successor, which may itself be passed in the same call. `remaining` is in the state's time,
// `step` and `target` are in the entry's own.
void AnimationState::UpdateTrack(int trackIndex, float deltaSeconds) {
    // A copy of the pointer, because `SetCurrent` overwrites the slot while the entry is still in
    // use.
    std::shared_ptr<TrackEntry> entry = m_tracks[static_cast<std::size_t>(trackIndex)];
    if (!entry) {
        return;
    }
    UpdateMixingFrom(*entry, deltaSeconds);
    float remaining = deltaSeconds;
    while (true) {
        float step = remaining * entry->m_timeScale;
        if (entry->m_delay > 0.0f) {
            const float wait = std::min(entry->m_delay, step);
            entry->m_delay -= wait;
            step -= wait;
        }
        const float target = entry->m_trackTime + step;
        const std::shared_ptr<TrackEntry> next = entry->m_next;
        if (!next || target < next->m_delay) {
            Advance(entry, target);
            entry->m_mixTime += remaining;
            return;
        }
        // A successor queued with a start already behind the playhead switches now; time never
        // runs backwards to meet it.
        const float switchAt = std::max(next->m_delay, entry->m_trackTime);
        Advance(entry, switchAt);
        // Converts the overshoot back to the state's time. At time scale 2, track time 1, 0.5 s
        // remaining and a switch at 1.5, the target is 2 and (2 - 1.5) / 2 = 0.25 s goes to the
        // successor. A time scale of 0 would divide by zero, so nothing is carried over.
        remaining = entry->m_timeScale > 0.0f ? (target - switchAt) / entry->m_timeScale : 0.0f;
        // The delay has been served; left in place, the next pass would wait for it again as a
        // starting delay.
        next->m_delay = 0.0f;
        SetCurrent(trackIndex, next);
        entry = next;
    }
}

void AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, float trackTime) {
    const Animation& animation = entry->animation();
    m_collected.clear();
    animation.CollectEvents(entry->m_lastTime, trackTime, entry->m_loop, m_collected);
    for (AnimationEvent& event : m_collected) {
        Queue(PendingKind::Named, entry, std::move(event));
    }
    const float duration = animation.duration();
    // Looped playback completes when the count of whole loops rises: with duration 2, going from
    // 1.5 to 2.5 takes it from 0 to 1. Otherwise the end must be crossed in this step, so staying
    // past it does not report again. The duration check keeps an empty looped animation from
    // dividing by zero.
    const bool completed =
        entry->m_loop && duration > 0.0f
            ? std::floor(trackTime / duration) > std::floor(std::max(entry->m_lastTime, 0.0f) / duration)
            : entry->m_lastTime < duration && trackTime >= duration;
    if (completed) {
        Queue(PendingKind::Complete, entry);
    }
    entry->m_lastTime = trackTime;
    entry->m_trackTime = trackTime;
}

void AnimationState::UpdateMixingFrom(TrackEntry& to, float deltaSeconds) {
    TrackEntry* from = to.m_mixingFrom.get();
    if (from == nullptr) {
        return;
    }
    // Fades can be nested when an entry was replaced while still fading in, so the older ones are
    // advanced first. Dropping the pointer below releases the whole chain under a finished fade.
    UpdateMixingFrom(*from, deltaSeconds);
    if (to.m_mixTime >= to.m_mixDuration) {
        to.m_mixingFrom = nullptr;
        return;
    }
    from->m_trackTime += deltaSeconds * from->m_timeScale;
    from->m_mixTime += deltaSeconds;
}

void AnimationState::Apply(Skeleton& skeleton) {
    // Without this reset, a property that no current animation keys would keep its value from the
    // previous frame.
    skeleton.SetToSetupPose();
    for (const auto& entry : m_tracks) {
        if (entry) {
            ApplyEntry(*entry, skeleton);
        }
    }
}

void AnimationState::ApplyEntry(const TrackEntry& entry, Skeleton& skeleton) {
    const float alpha = entry.MixAlpha();
    // A finished fade can still hold its source until the next update, so the alpha is checked as
    // well.
    if (!entry.m_mixingFrom || alpha >= 1.0f) {
        entry.animation().Apply(skeleton, entry.m_trackTime, entry.m_loop);
        return;
    }
    // Both poses are built over what lay below this track, then blended bone by bone: a property only
    // one of them keys fades between that pose and the one below, so nothing snaps when the mix ends.
    // Attachments of the entry fading in replace those of the one fading out where both key a slot.
    std::vector<Bone>& bones = skeleton.bones();
    std::vector<BonePose> below(bones.size());
    std::ranges::transform(bones, below.begin(), [](const Bone& bone) { return bone.local(); });
    ApplyEntry(*entry.m_mixingFrom, skeleton);
    std::vector<BonePose> fadingOut(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // Stores the outgoing pose and puts the bone back to the pose below in one step, so the
        // incoming animation does not build on the outgoing one.
        fadingOut[i] = std::exchange(bones[i].local(), below[i]);
    }
    entry.animation().Apply(skeleton, entry.m_trackTime, entry.m_loop);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // For example, with x at 10 below, 20 in the outgoing pose and not keyed by the incoming
        // one, alpha 0.25 gives 17.5, and x reaches 10 as alpha reaches 1.
        bones[i].local() = BonePose::Lerp(fadingOut[i], bones[i].local(), alpha);
    }
}

void AnimationState::Queue(PendingKind kind, const std::shared_ptr<TrackEntry>& entry, AnimationEvent event) {
    m_pending.push_back({kind, entry, std::move(event)});
}

void AnimationState::Drain() {
    // A listener that sets or clears an animation gets here again; its notifications stay queued
    // for the outer loop, which keeps them in order.
    if (m_draining) {
        return;
    }
    m_draining = true;
    while (!m_pending.empty()) {
        // The batch is taken out first because listeners may append to `m_pending` during the
        // loop. Its shared pointers keep replaced entries alive until their listeners have run.
        const std::vector<Pending> batch = std::exchange(m_pending, {});
        for (const Pending& pending : batch) {
            const int track = pending.entry->trackIndex();
            switch (pending.kind) {
            case PendingKind::Start:
                OnStart.Invoke(*this, track, *pending.entry);
                break;
            case PendingKind::End:
                OnEnd.Invoke(*this, track, *pending.entry);
                break;
            case PendingKind::Complete:
                OnComplete.Invoke(*this, track, *pending.entry);
                break;
            case PendingKind::Named:
                OnEvent.Invoke(*this, track, pending.event);
                break;
            }
        }
    }
    m_draining = false;
}

} // namespace engine
