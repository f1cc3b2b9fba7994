#pragma once
// Timed routines: C++20 coroutines that wait for game time, real time, frames or conditions.
//
//     engine::Routine Blink() {
//         co_await engine::WaitForSeconds{0.25f};          // game time: stops while time scale is 0
//         co_await engine::WaitForSecondsRealtime{1.0f};   // real time: goes on while paused
//         co_await engine::NextFrame{};
//         co_await engine::WaitUntil{[this] { return m_ready; }};
//         co_await OtherRoutine();                         // runs it to its end first
//     }
//     StartRoutine("Blink", Blink());
//
// A routine is started on a component, which owns it: it is stopped with the component. A routine
// does nothing until started; the scheduler resumes it when its wait is over.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class Routine;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { Nothing, NextFrame, EndOfFrame, GameTime, RealTime, Condition, Child };
    Kind kind = Kind::Nothing;
    double until = 0.0;              // seconds of game or real time, for the timed kinds
    long long frame = 0;             // frame in which the wait began, for the frame kinds
    std::function<bool()> condition; // for Condition: resume once it returns true
    std::unique_ptr<Routine> child;  // for Child: resume once that routine has ended
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool valid() const { return static_cast<bool>(m_handle); }
    bool done() const { return !m_handle || m_handle.done(); }
    // Resumes the routine if its wait is over (or it never ran). Returns true once it has ended.
    // A failure inside the routine ends it; `failureText` then holds the reason.
    bool Step(long long frame, double gameTime, double realTime, bool endOfFrame);
    const std::string& failureText() const { return m_failureText; }

    // Awaiting a routine inside another one runs it at once and to its end before the outer one
    // goes on.
    bool await_ready() const noexcept { return done(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle handle) : m_handle(handle) {}
    bool WaitIsOver(long long frame, double gameTime, double realTime, bool endOfFrame);

    Handle m_handle;
    std::string m_failureText;
};

// Waits for seconds of scaled game time.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Waits for seconds of real time, unaffected by the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Waits until the routine pass of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Waits until the end of this frame, after drawing.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Waits until the condition holds; it is checked once a frame.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};

} // namespace engine
