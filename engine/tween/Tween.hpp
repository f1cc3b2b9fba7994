#pragma once
// A tween: something that plays over time and then ends, either a value moved from a start to an end
// (`ValueTween`) or a timeline of tweens and callbacks (`Sequence`).
//
// Timing: a tween waits `delay` seconds, then plays `duration()` seconds per loop, `loops` times
// (INFINITE_LOOPS: forever). Restart loops jump back to the start; yoyo loops play every second loop
// backwards. A tween advances with game time (frozen by time scale 0) unless set to real time. When it
// reaches its end it raises OnComplete once and is gone; `Kill` ends it at once, optionally jumping to
// its end (and raising OnComplete) first.
//
// A tween linked to a target object (`SetTarget`; tweens of a transform are linked to it) is killed
// quietly as soon as that object is being destroyed, before it touches the object again, so neither
// its setter nor its callbacks ever reach an object that has gone. Link sequences whose callbacks call
// into a component to that component.
//
// Tweens are made by `Tweens` and owned by the `TweenSystem`, or by their sequence once appended to
// one; callers keep a `TweenHandle`. A tween starts in the frame it is made and advances from the next
// frame on, so its time counts from the frame it was made in; a value tween reads its start value when
// its delay is over. Settings are changed only until it starts, normally in the statement that makes it.

#include "engine/core/Ref.hpp"
#include "engine/tween/Easing.hpp"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Sequence;

enum class LoopType : std::uint8_t {
    Restart, // every loop plays from the start
    Yoyo,    // every second loop plays from the end back to the start
};

class Tween : public std::enable_shared_from_this<Tween> {
public:
    static constexpr int INFINITE_LOOPS = -1;
    // The easing of value tweens until set otherwise; sequences play linearly.
    static constexpr Ease DEFAULT_EASE = Ease::OutQuad;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Seconds before the first loop; not repeated by loops.
    Tween& setDelay(float seconds);
    // `loops` plays in all (1: once), or INFINITE_LOOPS.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& setEase(Ease ease);
    // Real time runs while the game is paused; the default is game time. Tweens inside a sequence
    // follow the sequence's clock.
    Tween& setRealTime(bool realTime);
    // Value tweens: the end value is an offset from the start value.
    Tween& setRelative(bool relative = true);
    Tween& SetTarget(const Object& target);
    Tween& OnComplete(std::function<void()> callback);

    // Ends the tween now. With `complete` it first jumps to its end, running the callbacks it passes on
    // the way and OnComplete (a tween that loops forever jumps to the end of its current loop).
    // Killing an ended tween does nothing.
    void Kill(bool complete = false);

    // Not yet ended: neither completed nor killed.
    bool isActive() const { return !m_killed; }
    // Inside a sequence, which drives it.
    bool isNested() const { return m_parent != nullptr; }
    bool realTime() const { return m_realTime; }
    // The linked object, or none when unlinked or when the object has gone.
    const Object* target() const { return m_target.get(); }
    Ease ease() const { return m_ease; }
    bool relative() const { return m_relative; }
    float delay() const { return m_delay; }
    int loops() const { return m_loops; }
    // One loop, in seconds.
    float duration() const { return contentDuration(); }
    // Delay plus all loops; infinity when the tween loops forever.
    float fullDuration() const;
    // Seconds played since the tween started, delay included.
    float elapsed() const { return m_elapsed; }

protected:
    explicit Tween(Ease ease) : m_ease(ease) {}

    // Where a loop is entered from its very beginning, before anything at position 0.
    static constexpr float BEFORE_START = -1.0f;

    virtual float contentDuration() const = 0;
    // Plays the content of one loop from position `from` to position `to` (seconds into the loop,
    // the yoyo direction already applied); `from` is BEFORE_START when the loop is entered afresh.
    virtual void Render(float from, float to) = 0;
    // Puts the content back to how it was at its start, quietly, before a restarting loop.
    virtual void RewindContent() {}
    // `position` (seconds into a loop) after the easing.
    float EasedPosition(float position) const;

private:
    friend class Sequence;
    friend class TweenSystem;

    struct Place {
        int loop = 0;
        float position = 0.0f; // seconds into the loop
    };

    // Advances by `deltaTime` seconds of this tween's clock.
    void Advance(float deltaTime);
    // Moves to `elapsed` seconds since the start (delay included), playing every loop passed on the
    // way in order, and raises OnComplete on reaching the end.
    void Seek(float elapsed);
    // Back to the state before it started, quietly (for a restarting parent sequence).
    void Reset();
    bool isTargetLost() const;
    Place Locate(float time, bool forward) const;
    void PlayLoop(int loop, float from, float to);
    void SeekForward(Place from, Place to);
    void SeekBackward(Place from, Place to);
    void RaiseComplete();

    Ease m_ease;
    float m_delay = 0.0f;
    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    bool m_realTime = false;
    bool m_relative = false;
    bool m_hasTarget = false;
    Ref<const Object> m_target;
    std::function<void()> m_onComplete;

    Sequence* m_parent = nullptr;
    float m_elapsed = 0.0f;
    bool m_entered = false; // has played its first position since it started (or was reset)
    bool m_killed = false;
};

} // namespace engine
