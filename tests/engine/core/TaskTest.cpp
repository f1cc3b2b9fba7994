/*
 * Checks tasks from both sides: a routine that awaits one resumes in a frame after its result is
 * set, while tasks built from other tasks complete within SetResult, with no engine at all.
 */
#include "engine/core/Task.hpp"
#include "engine/core/Engine.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Host : public engine::Component {};

// The task is taken by value, so the coroutine's frame keeps it across the wait; the list is only
// referred to.
engine::Routine AwaitInto(engine::Task<int> task, std::vector<int>& seen) {
    seen.push_back(co_await task);
}

TEST(Task, ARoutineResumesWithTheResultOnceItIsSet) {
    HeadlessEngine engine;
    Host& host = engine::GameObject::Create("host").AddComponent<Host>();
    const engine::TaskSource<int> source;
    std::vector<int> seen;
    host.StartRoutine("await", AwaitInto(source.task(), seen));
    host.StartRoutine("ready", AwaitInto(engine::FromResult(7), seen)); // done already: no wait
    engine.RunFrame();
    // The routine started second comes first, as its task was done; the other still waits after a
    // full frame.
    EXPECT_EQ(seen, std::vector<int>{7});
    EXPECT_TRUE(source.SetResult(3));
    EXPECT_FALSE(source.SetResult(4)) << "a result is set once";
    engine.RunFrame();
    EXPECT_EQ(seen, (std::vector<int>{7, 3}));
}

TEST(Task, ComposedTasksFollowTheirPartsInOrder) {
    const engine::TaskSource<int> a;
    const engine::TaskSource<int> b;
    // The results follow the order of the list, not of completion: b finishes first, yet the text
    // is "1,2".
    const engine::Task<std::vector<int>> both = engine::Task<int>::WhenAll({a.task(), b.task()});
    const engine::Task<std::string> text = both.Then([](const std::vector<int>& values) {
        return std::to_string(values[0]) + "," + std::to_string(values[1]);
    });
    b.SetResult(2);
    EXPECT_FALSE(both.isDone());
    a.SetResult(1);
    ASSERT_TRUE(text.isDone());
    EXPECT_EQ(text.result(), "1,2");
    // With no parts to wait for, nothing could complete it later, so it is done from the start.
    EXPECT_TRUE(engine::Task<int>::WhenAll({}).isDone());
}

} // namespace
