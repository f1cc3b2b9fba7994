#include "engine/tween/Tween.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// A frame that spans more loops than this (a long stall of real time) plays only the last of them.
constexpr int MAX_LOOPS_PER_STEP = 2;
// An endless tween folds its played time back by whole back-and-forth periods once it has run this
// many, so float precision never erodes however long it runs.
constexpr float WRAP_PERIODS = 1024.0f;

float Sanitised(float seconds) {
    return std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
}
} // namespace

Tween& Tween::setDelay(float seconds) {
    m_delay = Sanitised(seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    m_loops = loops < 0 ? INFINITE_LOOPS : std::max(loops, 1);
    m_loopType = type;
    return *this;
}

Tween& Tween::setEase(Ease ease) {
    m_ease = ease;
    return *this;
}

Tween& Tween::setRealTime(bool realTime) {
    m_realTime = realTime;
    return *this;
}

Tween& Tween::setRelative(bool relative) {
    m_relative = relative;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    m_target = &target;
    m_hasTarget = true;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    m_onComplete = std::move(callback);
    return *this;
}

float Tween::fullDuration() const {
    const float duration = contentDuration();
    if (duration <= 0.0f) {
        return m_delay;
    }
    return m_loops == INFINITE_LOOPS ? std::numeric_limits<float>::infinity()
                                     : m_delay + duration * static_cast<float>(m_loops);
}

void Tween::Kill(bool complete) {
    if (m_killed) {
        return;
    }
    if (complete) {
        const float duration = contentDuration();
        if (m_loops == INFINITE_LOOPS && duration > 0.0f) {
            const Place place = Locate(m_elapsed - m_delay, true);
            Seek(m_delay + duration * static_cast<float>(place.loop + 1));
            if (!m_killed) {
                RaiseComplete();
            }
        } else {
            Seek(fullDuration());
        }
    }
    m_killed = true;
}

float Tween::EasedPosition(float position) const {
    const float duration = contentDuration();
    if (duration <= 0.0f || position == BEFORE_START) {
        return position;
    }
    return duration * Easing::Evaluate(m_ease, position / duration);
}

void Tween::Advance(float deltaTime) {
    const float duration = contentDuration();
    if (m_loops == INFINITE_LOOPS && duration > 0.0f && m_entered) {
        const float period = 2.0f * duration; // whole back-and-forth periods keep the yoyo direction
        const float periods = std::floor((m_elapsed - m_delay) / period) - 1.0f;
        if (periods >= WRAP_PERIODS) {
            m_elapsed -= periods * period;
        }
    }
    Seek(m_elapsed + Sanitised(deltaTime));
}

void Tween::Seek(float elapsed) {
    if (m_killed) {
        return;
    }
    if (isTargetLost()) {
        m_killed = true;
        return;
    }
    const float full = fullDuration();
    const float target = std::clamp(std::isnan(elapsed) ? 0.0f : elapsed, 0.0f, full);
    const float previous = m_elapsed;
    if (m_entered && target == previous) {
        return; // nothing moves, so nothing is set again (another tween may own the value by now)
    }
    const bool wasAtEnd = m_entered && previous >= full;
    m_elapsed = target;
    const float time = target - m_delay;
    if (!m_entered) {
        if (time < 0.0f) {
            return;
        }
        m_entered = true;
        SeekForward({0, BEFORE_START}, Locate(time, true));
    } else if (target >= previous) {
        SeekForward(Locate(previous - m_delay, true), Locate(time, true));
    } else {
        SeekBackward(Locate(previous - m_delay, false), Locate(time, false));
    }
    if (!m_killed && target >= full && !wasAtEnd) {
        RaiseComplete();
    }
}

void Tween::Reset() {
    if (m_killed) {
        return;
    }
    if (isTargetLost()) {
        m_killed = true;
        return;
    }
    m_elapsed = 0.0f;
    m_entered = false;
    RewindContent();
}

bool Tween::isTargetLost() const {
    return m_hasTarget && (m_target.get() == nullptr || m_target->isDestroying());
}

Tween::Place Tween::Locate(float time, bool forward) const {
    const float duration = contentDuration();
    if (duration <= 0.0f || time <= 0.0f) {
        return {0, 0.0f};
    }
    // Moving forward, a time on a loop boundary is the end of the earlier loop; moving back, the start
    // of the later one, so each loop is played up to its very end in the direction of travel.
    float loop = forward ? std::ceil(time / duration) - 1.0f : std::floor(time / duration);
    if (m_loops != INFINITE_LOOPS) {
        loop = std::min(loop, static_cast<float>(m_loops - 1));
    }
    loop = std::max(loop, 0.0f);
    return {static_cast<int>(loop), std::clamp(time - loop * duration, 0.0f, duration)};
}

void Tween::PlayLoop(int loop, float from, float to) {
    if (m_loopType == LoopType::Yoyo && loop % 2 == 1) {
        const float duration = contentDuration();
        from = from == BEFORE_START ? duration : duration - from;
        to = duration - to;
    }
    Render(from, to);
}

void Tween::SeekForward(Place from, Place to) {
    const bool restart = m_loopType == LoopType::Restart;
    if (to.loop - from.loop > MAX_LOOPS_PER_STEP) {
        from = {to.loop, restart ? BEFORE_START : 0.0f};
        if (restart) {
            RewindContent();
        }
    }
    for (int loop = from.loop; loop <= to.loop && !m_killed; ++loop) {
        const bool first = loop == from.loop;
        if (!first && restart) {
            RewindContent();
        }
        const float start = first ? from.position : (restart ? BEFORE_START : 0.0f);
        PlayLoop(loop, start, loop == to.loop ? to.position : contentDuration());
    }
}

void Tween::SeekBackward(Place from, Place to) {
    for (int loop = from.loop; loop >= to.loop && !m_killed; --loop) {
        PlayLoop(loop, loop == from.loop ? from.position : contentDuration(),
                 loop == to.loop ? to.position : 0.0f);
    }
}

void Tween::RaiseComplete() {
    if (m_onComplete) {
        // A copy: the callback may replace the tween's own callback while it runs.
        const std::function<void()> callback = m_onComplete;
        callback();
    }
}

} // namespace engine
