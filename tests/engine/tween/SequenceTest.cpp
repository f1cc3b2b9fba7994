/*
 * Checks how sequences order, join, loop and end their items. Most tests build a timeline, call
 * Start for the frame in which it begins, then Play a span of game time and compare the object's
 * position with a hand-worked value. Callbacks write to a step log that records order and position
 * together. The rest cover endings and refusals: kills, a linked object that goes away, and tweens
 * that may not be added.
 */
#include "engine/core/CaptureLogSink.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/tween/Tweens.hpp"

#include "TweenFixture.hpp"

#include <string>
#include <vector>

namespace engine {
namespace {

class Sequences : public TweenFixture {
protected:
    // Linear easing makes x proportional to time, so expected positions can be worked out by hand.
    // The start value is not given; it is whatever x the object has when the item begins.
    Tween& MoveX(float to, float duration = 1.0f) {
        return Tweens::MoveLocalX(m_object.transform(), to, duration).setEase(Ease::Linear);
    }
    // Records a step with the object's x at that moment.
    std::function<void()> Note(std::string step) {
        // The step is copied into the callback, which runs long after this call returns.
        // std::to_string gives six decimals, and four characters keep "1.00" of "1.000000", which
        // suits single-digit positions that are not negative.
        return [this, step] { m_steps.push_back(step + "@" + std::to_string(X()).substr(0, 4)); };
    }

    std::vector<std::string> m_steps;
};

TEST_F(Sequences, OneLongFramePlaysEveryItemInTimelineOrder) {
    Sequence& sequence = Tweens::NewSequence();
    sequence.Append(MoveX(1.0f))
        .AppendCallback(Note("a"))
        .AppendInterval(0.5f)
        .AppendCallback(Note("b"))
        .Append(MoveX(3.0f))
        .setRealTime(true)
        .OnComplete(Note("done"));
    Start();
    // The timeline lasts 1 + 0.5 + 1 = 2.5 s, so one frame of 10 s passes all of it. Real time is
    // used because game time caps the step of a single frame. Even so, "b" must see x at 1.00,
    // before the second move has run.
    Frames(1, 10.0f);
    EXPECT_EQ(m_steps, (std::vector<std::string>{"a@1.00", "b@1.00", "done@3.00"}));
}

TEST_F(Sequences, CallbacksRunInTheFrameTheirTimeIsReached) {
    std::vector<float> times;
    Sequence& sequence = Tweens::NewSequence();
    sequence.Append(MoveX(1.0f, 0.3f))
        .AppendCallback([&] { times.push_back(sequence.elapsed()); })
        .AppendInterval(0.2f)
        .AppendCallback([&] { times.push_back(sequence.elapsed()); });
    // The first frame starts the sequence, and the others carry it past its length of 0.5 s.
    Frames(8, 0.1f);
    ASSERT_EQ(times.size(), 2u);
    // The tolerance is about half a frame of 0.1 s, so a callback that runs a whole frame early or
    // late fails.
    EXPECT_NEAR(times[0], 0.3f, 0.051f);
    EXPECT_NEAR(times[1], 0.5f, 0.051f);
}

TEST_F(Sequences, JoinedTweensPlayTogetherAndLaterOnesStartWhereEarlierOnesEnded) {
    Sequence& sequence = Tweens::NewSequence();
    sequence.Append(MoveX(4.0f))
        .Join(Tweens::Scale(m_object.transform(), 3.0f, 1.0f).setEase(Ease::Linear))
        .Append(MoveX(6.0f));
    Start();
    Play(0.5f);
    EXPECT_FLOAT_EQ(X(), 2.0f);
    EXPECT_FLOAT_EQ(m_object.transform().localScale().x, 2.0f);
    Play(1.0f);
    // At 1.5 s the second move is half way from 4, where the first one ended, to 6.
    EXPECT_FLOAT_EQ(X(), 4.0f + 2.0f * 0.5f);
    // The joined scale runs beside the first move and adds no length: 1 + 1 = 2.
    EXPECT_FLOAT_EQ(sequence.duration(), 2.0f);
}

TEST_F(Sequences, LoopsRestartFromTheStartOfEveryItemOrPlayBackwards) {
    GameObject& second = GameObject::Create("second");
    // Resets both objects and the step log, as the previous round leaves them changed.
    const auto build = [&](LoopType type) -> Sequence& {
        m_object.transform().setLocalPosition({0, 0, 0});
        second.transform().setLocalPosition({0, 0, 0});
        m_steps.clear();
        Sequence& sequence = Tweens::NewSequence();
        sequence.Append(MoveX(1.0f))
            .Append(Tweens::MoveLocalX(second.transform(), 1.0f, 1.0f).setEase(Ease::Linear))
            .AppendCallback(Note("end"))
            .SetLoops(2, type);
        return sequence;
    };
    const auto secondX = [&] { return second.transform().localPosition().x; };

    build(LoopType::Restart);
    Start();
    Play(2.5f); // half way through the first item of the second loop
    EXPECT_FLOAT_EQ(X(), 0.5f);
    EXPECT_FLOAT_EQ(secondX(), 0.0f); // put back to its start when the loop restarted
    // Brings the total to 4 s, two full loops of 2 s, so the callback has run once in each.
    Play(1.5f);
    EXPECT_EQ(m_steps, (std::vector<std::string>{"end@1.00", "end@1.00"}));

    build(LoopType::Yoyo);
    Start();
    Play(2.5f); // the second loop plays backwards, so the second item is half way back
    EXPECT_FLOAT_EQ(X(), 1.0f);
    EXPECT_FLOAT_EQ(secondX(), 0.5f);
    // At 3.5 s the backward pass stands at 0.5 s of the timeline: the first item is half way and
    // the second is back at its start.
    Play(1.0f);
    EXPECT_FLOAT_EQ(X(), 0.5f);
    EXPECT_FLOAT_EQ(secondX(), 0.0f);
    // The callback sits at the turning point and must not run a second time as the sequence turns
    // back.
    EXPECT_EQ(m_steps, (std::vector<std::string>{"end@1.00"}));
}

TEST_F(Sequences, KillingStopsEveryItemOrCompletesThemAllInOrder) {
    Sequence& stopped = Tweens::NewSequence();
    stopped.Append(MoveX(1.0f)).AppendCallback(Note("never"));
    Start();
    Play(0.5f);
    // Killed without completing, the object stays where it is and callbacks still ahead do not
    // run.
    TweenHandle(stopped).Kill();
    Play(2.0f);
    EXPECT_FLOAT_EQ(X(), 0.5f);
    EXPECT_TRUE(m_steps.empty());

    Sequence& completed = Tweens::NewSequence();
    completed.Append(MoveX(2.0f)).AppendCallback(Note("a")).Append(MoveX(5.0f)).OnComplete(Note("done"));
    const TweenHandle handle(completed);
    Start();
    Play(0.25f);
    // Completing at 0.25 s plays what is left in order: "a" sees the end of the first move, "done"
    // that of the second.
    handle.Kill(true);
    EXPECT_EQ(m_steps, (std::vector<std::string>{"a@2.00", "done@5.00"}));
    EXPECT_FALSE(handle.isActive());
}

TEST_F(Sequences, ASequenceLinkedToAnObjectThatGoesAwayRunsNoMoreCallbacks) {
    GameObject& owner = GameObject::Create("owner");
    bool called = false;
    Sequence& sequence = Tweens::NewSequence();
    sequence.AppendInterval(0.5f).AppendCallback([&called] { called = true; });
    sequence.SetTarget(owner);
    Start();
    // Destroyed well before the callback is due at 0.5 s; the second played afterwards passes that
    // time.
    Destroy(owner);
    Play(1.0f);
    EXPECT_FALSE(called);
    EXPECT_EQ(m_tweens.activeCount(), 0);
}

TEST_F(Sequences, ATweenJoinsOneSequenceOnlyAndOnlyBeforeItPlays) {
    CaptureLogSink::Scope capture;
    Tween& shared = MoveX(1.0f);
    Sequence& first = Tweens::NewSequence();
    Sequence& second = Tweens::NewSequence();
    first.Append(shared);
    // The refused tween stays with its first sequence, which is why the durations below read 1 and
    // 0.
    second.Append(shared);
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "already in a sequence"));
    first.Append(first);
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "cannot be put into itself"));

    EXPECT_FLOAT_EQ(first.duration(), 1.0f);
    EXPECT_EQ(second.duration(), 0.0f);

    Tween& playing = Tweens::Scale(m_object.transform(), 2.0f, 1.0f);
    // This frame starts the scale tween, after which no sequence may take it over.
    Start();
    Sequence& late = Tweens::NewSequence();
    late.Append(playing);
    EXPECT_TRUE(capture->Contains(LogLevel::Error, "has started playing"));
    EXPECT_EQ(late.duration(), 0.0f);
}

} // namespace
} // namespace engine
