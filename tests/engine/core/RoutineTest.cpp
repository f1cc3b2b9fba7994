/*
 * Runs coroutines on a component and checks when they start, wait, resume, stop and fail. Time
 * moves only when a test calls Frames, so each wait can be counted in steps of 0.1 s. StartRoutine
 * runs a body up to its first wait, and later frames carry it on. The tests watch progress through
 * counters and lists that the coroutines hold by reference, so these must stay alive as long as a
 * routine can still resume.
 */
#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Engine.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::GameObject;

class Host : public engine::Component {};

class Routines : public ::testing::Test {
protected:
    HeadlessEngine m_engine;
    // Must come after m_engine: members are initialized in declaration order, and the object is
    // created in that engine.
    Host& m_host = GameObject::Create("host").AddComponent<Host>();

    void Frames(int count, float delta = 0.1f) {
        for (int i = 0; i < count; ++i) {
            m_engine.RunFrame(delta);
        }
    }
};

engine::Routine CountAfter(int& counter, float seconds, bool realTime) {
    if (realTime) {
        co_await engine::WaitForSecondsRealtime{seconds};
    } else {
        co_await engine::WaitForSeconds{seconds};
    }
    ++counter;
}

TEST_F(Routines, UnderTimeScaleZeroRealTimeWaitsGoOnAndGameTimeWaitsStop) {
    int game = 0;
    int real = 0;
    m_host.StartRoutine("game", CountAfter(game, 0.25f, false));
    m_host.StartRoutine("real", CountAfter(real, 0.25f, true));
    engine::Time::setTimeScale(0.0f);
    // Five frames are 0.5 real seconds, past the wait of 0.25, while the game clock stands still.
    // The three frames at scale 1 then add 0.3 s of game time.
    Frames(5);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
    engine::Time::setTimeScale(1.0f);
    Frames(3);
    EXPECT_EQ(game, 1);
}

TEST_F(Routines, RunsAtOnceUntilTheFirstWaitAndResumesOnTheNextFrame) {
    std::vector<int> steps;
    // The list is a parameter and not a capture: parameters are kept in the coroutine's frame,
    // while captures stay in the lambda object and are lost with it.
    auto body = [](std::vector<int>& out) -> engine::Routine {
        out.push_back(1);
        co_await engine::NextFrame{};
        out.push_back(2);
    };
    m_host.StartRoutine("steps", body(steps));
    EXPECT_EQ(steps, std::vector<int>{1});
    Frames(1);
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
    EXPECT_FALSE(m_host.IsRoutineRunning("steps"));
}

TEST_F(Routines, StoppedByNameAndWithTheirObject) {
    int a = 0;
    int b = 0;
    m_host.StartRoutine("a", CountAfter(a, 0.2f, false));
    m_host.StartRoutine("b", CountAfter(b, 0.2f, false));
    m_host.StopRoutine("a");
    EXPECT_FALSE(m_host.IsRoutineRunning("a"));
    EXPECT_TRUE(m_host.IsRoutineRunning("b"));
    // "b" is ended by its inactive object, "a" was ended by name. The 0.5 s that follow outlast
    // both waits of 0.2 s, so a sum of 0 shows that neither resumed.
    m_host.gameObject().SetActive(false);
    Frames(5);
    EXPECT_EQ(a + b, 0);
}

TEST_F(Routines, CannotStartOnAnInactiveObject) {
    engine::CaptureLogSink::Scope capture;
    int count = 0;
    m_host.gameObject().SetActive(false);
    EXPECT_FALSE(m_host.StartRoutine("x", CountAfter(count, 0.1f, false)));
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Warning, "couldn't be started"));
}

TEST_F(Routines, AwaitingAnotherRoutineRunsItToItsEndFirst) {
    std::vector<int> order;
    auto inner = [](std::vector<int>& out) -> engine::Routine {
        out.push_back(1);
        co_await engine::WaitForSeconds{0.15f};
        out.push_back(2);
    };
    auto outer = [inner](std::vector<int>& out) -> engine::Routine {
        co_await inner(out);
        out.push_back(3);
    };
    m_host.StartRoutine("outer", outer(order));
    // The inner routine starts within the same StartRoutine call, since its first step is there
    // before any frame. Three frames cover its 0.15 s, and 3 may only follow its 2.
    EXPECT_EQ(order, std::vector<int>{1});
    Frames(3);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(Routines, InvokeCallsAfterTheDelayUnlessCancelled) {
    int called = 0;
    m_host.Invoke("Fire", 0.15f, [&called] { ++called; });
    // Adds 10 so that a cancelled call that still ran would show in the total.
    m_host.Invoke("Other", 0.15f, [&called] { called += 10; });
    m_host.CancelInvoke("Other");
    EXPECT_TRUE(m_host.IsInvoking("Fire"));
    // One frame reaches 0.1 s, short of 0.15; the second reaches 0.2 s and fires the call.
    Frames(1);
    EXPECT_EQ(called, 0);
    Frames(1);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(m_host.IsInvoking("Fire"));
}

TEST_F(Routines, AFailingRoutineIsLoggedAndEnded) {
    engine::CaptureLogSink::Scope capture;
    auto failing = []() -> engine::Routine {
        // Waiting first moves the throw into RunFrame, which has to log it and return normally for
        // the test to go on.
        co_await engine::NextFrame{};
        throw std::runtime_error("boom");
    };
    m_host.StartRoutine("failing", failing());
    Frames(1);
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, "Routine 'failing' failed: boom"));
    EXPECT_FALSE(m_host.IsRoutineRunning("failing"));
}

} // namespace
