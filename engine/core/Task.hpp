#pragma once
// A result that arrives later. A `TaskSource<T>` is the writing end: whoever does the work sets the
// result once. A `Task<T>` is the reading end: any number of copies read it, a timed routine awaits it,
// and tasks compose into new tasks (`Then`, `WhenAll`) without anybody polling:
//
//     engine::Routine Confirm() {
//         const bool acknowledged = co_await messaging.SendMessageToAllAndWaitForAcknowledgment(...);
//         ...
//     }
//
// A routine that awaits a task resumes in the routine pass of the frame in which the result was set,
// or of the next frame when it was set after that pass. Awaiting from a routine is the way for a
// component: the routine stops with its component, so nothing runs for an object that is gone. The
// functions given to `Then` hold only what the composed task needs.

#include "engine/core/Assert.hpp"
#include "engine/core/Routine.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

template <class T> class TaskSource;

template <class T> class Task {
public:
    bool isDone() const { return m_state->result.has_value(); }
    // Only once done.
    const T& result() const {
        ZET_ASSERT(isDone(), "Task::result read before the task was done; await it or check isDone()");
        return *m_state->result;
    }

    // A task done with `map(result)` when this one is done.
    template <class Map> auto Then(Map map) const -> Task<decltype(map(std::declval<const T&>()))> {
        using U = decltype(map(std::declval<const T&>()));
        TaskSource<U> next;
        OnDone([next, map = std::move(map)](const T& value) mutable { next.SetResult(map(value)); });
        return next.task();
    }

    // A task done, with every result in order, once all of `tasks` are done (at once for none).
    static Task<std::vector<T>> WhenAll(const std::vector<Task<T>>& tasks) {
        // The results so far; shared by the continuations only, so a task never holds itself.
        struct Gathering {
            TaskSource<std::vector<T>> all;
            std::vector<std::optional<T>> results;
            std::size_t remaining = 0;
        };
        auto gathering = std::make_shared<Gathering>();
        gathering->results.resize(tasks.size());
        gathering->remaining = tasks.size();
        if (tasks.empty()) {
            gathering->all.SetResult({});
        }
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            tasks[i].OnDone([gathering, i](const T& value) {
                gathering->results[i] = value;
                if (--gathering->remaining == 0) {
                    std::vector<T> results;
                    for (std::optional<T>& each : gathering->results) {
                        results.push_back(std::move(*each));
                    }
                    gathering->all.SetResult(std::move(results));
                }
            });
        }
        return gathering->all.task();
    }

    // Awaiting inside a routine.
    bool await_ready() const noexcept { return isDone(); }
    void await_suspend(Routine::Handle routine) const {
        RoutineWait& wait = routine.promise().wait;
        wait.kind = RoutineWait::Kind::Condition;
        wait.condition = [state = m_state] { return state->result.has_value(); };
    }
    const T& await_resume() const { return result(); }

private:
    friend class TaskSource<T>;
    template <class> friend class Task;

    struct State {
        std::optional<T> result;
        std::vector<std::function<void(const T&)>> continuations;
    };

    explicit Task(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    // Calls `continuation` with the result when it is set, or at once when it already is.
    void OnDone(std::function<void(const T&)> continuation) const {
        if (isDone()) {
            continuation(*m_state->result);
        } else {
            m_state->continuations.push_back(std::move(continuation));
        }
    }

    std::shared_ptr<State> m_state;
};

template <class T> class TaskSource {
public:
    TaskSource() : m_state(std::make_shared<typename Task<T>::State>()) {}

    Task<T> task() const { return Task<T>(m_state); }
    bool isDone() const { return m_state->result.has_value(); }
    // Sets the result once; later calls are ignored and return false.
    bool SetResult(T value) const {
        if (isDone()) {
            return false;
        }
        m_state->result = std::move(value);
        const auto continuations = std::exchange(m_state->continuations, {});
        for (const auto& continuation : continuations) {
            continuation(*m_state->result);
        }
        return true;
    }

private:
    std::shared_ptr<typename Task<T>::State> m_state;
};

// A task that is done already.
template <class T> Task<T> FromResult(T value) {
    const TaskSource<T> source;
    source.SetResult(std::move(value));
    return source.task();
}

} // namespace engine
