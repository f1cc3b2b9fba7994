/*
 * Advances coroutines one wait at a time. Awaiting something writes a wait record into the
 * coroutine's promise; Step tests that record, clears it and resumes the coroutine up to its next
 * wait or its end. An awaited routine that has to wait is moved into the outer one's record, so
 * nested routines are stepped from the outermost inwards. The wrapper owns the coroutine frame,
 * and destroying it also destroys a child waiting inside.
 */
#include "engine/core/Routine.hpp"

#include "engine/core/Time.hpp"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) {
            m_handle.destroy();
        }
        // Emptying the source leaves one owner, so the frame is destroyed only once.
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) {
        m_handle.destroy();
    }
}

bool Routine::WaitIsOver(long long frame, double gameTime, double realTime, bool endOfFrame) {
    RoutineWait& wait = m_handle.promise().wait;
    switch (wait.kind) {
    case RoutineWait::Kind::Nothing:
        return !endOfFrame;
    case RoutineWait::Kind::NextFrame:
        // A wait begun in frame 10 holds through the remaining passes of frame 10 and ends in the
        // first ordinary pass of frame 11.
        return !endOfFrame && frame > wait.frame;
    case RoutineWait::Kind::EndOfFrame:
        return endOfFrame;
    case RoutineWait::Kind::GameTime:
        return !endOfFrame && gameTime >= wait.until;
    case RoutineWait::Kind::RealTime:
        return !endOfFrame && realTime >= wait.until;
    case RoutineWait::Kind::Condition:
        return !endOfFrame && wait.condition();
    case RoutineWait::Kind::Child:
        // Asking has a side effect here: the child is stepped and may run its own code up to its
        // next wait.
        return wait.child->Step(frame, gameTime, realTime, endOfFrame);
    }
    return true;
}

bool Routine::Step(long long frame, double gameTime, double realTime, bool endOfFrame) {
    if (done()) {
        return true;
    }
    if (!WaitIsOver(frame, gameTime, realTime, endOfFrame)) {
        return false;
    }
    RoutineWait& wait = m_handle.promise().wait;
    // Must come before the reset below, which destroys the child and its text with it.
    if (wait.kind == RoutineWait::Kind::Child && !wait.child->failureText().empty()) {
        m_failureText = wait.child->failureText();
    }
    // Cleared before resuming, because the running coroutine writes its next wait into this same
    // record.
    wait = RoutineWait{};
    m_handle.resume();
    // The promise caught the exception and the coroutine has ended; it is rethrown here only to
    // read its message and does not leave Step.
    if (const std::exception_ptr failure = m_handle.promise().failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            m_failureText = error.what();
        } catch (...) {
            m_failureText = "unknown failure";
        }
    }
    return m_handle.done();
}

// Moves the awaited routine to the heap and runs it at once up to its first wait. If it ends
// there, returning false lets the parent go on without suspending; otherwise the parent's wait
// record takes ownership. The step is passed as an ordinary pass even when the parent was resumed
// at the end of the frame, since a routine that has not begun does not start in an end-of-frame
// pass.
bool Routine::await_suspend(Handle parent) {
    auto child = std::make_unique<Routine>(std::move(*this));
    if (child->Step(Time::frameCount(), Time::timeAsDouble(), Time::unscaledTimeAsDouble(), false)) {
        return false;
    }
    RoutineWait& wait = parent.promise().wait;
    wait.kind = RoutineWait::Kind::Child;
    wait.child = std::move(child);
    return true;
}

void WaitForSeconds::await_suspend(Routine::Handle routine) const {
    RoutineWait& wait = routine.promise().wait;
    wait.kind = RoutineWait::Kind::GameTime;
    // The deadline counts from the moment of the await: 0.25 seconds awaited at game time 10 ends
    // in the first ordinary pass at or after 10.25.
    wait.until = Time::timeAsDouble() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle routine) const {
    RoutineWait& wait = routine.promise().wait;
    wait.kind = RoutineWait::Kind::RealTime;
    wait.until = Time::unscaledTimeAsDouble() + seconds;
}

void NextFrame::await_suspend(Routine::Handle routine) const {
    RoutineWait& wait = routine.promise().wait;
    wait.kind = RoutineWait::Kind::NextFrame;
    wait.frame = Time::frameCount();
}

void EndOfFrame::await_suspend(Routine::Handle routine) const {
    routine.promise().wait.kind = RoutineWait::Kind::EndOfFrame;
}

// Reached only when await_ready found the condition false, so one that already holds costs no
// frame.
void WaitUntil::await_suspend(Routine::Handle routine) {
    RoutineWait& wait = routine.promise().wait;
    wait.kind = RoutineWait::Kind::Condition;
    wait.condition = std::move(condition);
}

} // namespace engine
