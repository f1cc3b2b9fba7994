/*
 * Checks single tweens from creation to their end: start values, delays, loops, pausing, kills and
 * targets that vanish. Tweens are made through Tweens, configured by chained calls, and kept as a
 * TweenHandle where a test has to stop or query them later. Time moves only when the fixture runs
 * frames, and its step of 1/16 s is exact in binary, which is why several tests compare floats
 * without tolerance. Counters raised by OnComplete show both that completion happens and that it
 * does not repeat.
 */
#include "engine/tween/TweenHandle.hpp"
#include "engine/tween/Tweens.hpp"

#include "TweenFixture.hpp"

#include <vector>

namespace engine {
namespace {

using Tweening = TweenFixture;

TEST_F(Tweening, StartsInTheFrameItIsMadeAndLandsExactlyOnTheEnd) {
    int completed = 0;
    const TweenHandle handle =
        Tweens::Move(m_object.transform(), {10, 4, 0}, 1.0f).setEase(Ease::InQuad).OnComplete([&completed] {
            ++completed;
        });
    Start(); // the time counts from here
    EXPECT_EQ(m_object.transform().position(), Vector3(0, 0, 0));
    Play(0.5f);
    EXPECT_FLOAT_EQ(m_object.transform().position().x, 2.5f); // InQuad at half time
    Play(0.5f);
    // Compared exactly: the last frame must set the end value itself, with no rounding left over.
    EXPECT_EQ(m_object.transform().position(), Vector3(10, 4, 0));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(handle.isActive());
    // Runs on past the end to show that completion is not raised again.
    Play(1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(m_tweens.activeCount(), 0);
}

TEST_F(Tweening, ReadsItsStartValueWhenItsDelayIsOver) {
    Tweens::MoveLocalX(m_object.transform(), 10.0f, 1.0f).setEase(Ease::Linear).setDelay(0.5f);
    Start();
    Play(0.25f);
    m_object.transform().setLocalPosition({6, 0, 0}); // moved by the game while the tween waits
    // The first 0.25 s uses up the rest of the delay and the other 0.5 s is half the tween: 6 +
    // (10 - 6) * 0.5 = 8.
    Play(0.75f);
    EXPECT_FLOAT_EQ(X(), 8.0f); // half way from 6, not from 0
}

TEST_F(Tweening, LoopsRestartOrYoyoAndRaiseOnCompleteOnceAtTheVeryEnd) {
    struct Case {
        int loops;
        LoopType type;
        std::vector<float> expected; // x after each frame of 0.5 s, from the start frame on
    };
    // A frame that lands on a loop's end shows the end value, so Restart reads 1.0 there and not
    // 0.0. The last entry of the two finite cases lies past the end and shows that the value
    // holds. Three Yoyo loops finish at 1.0 because the third runs forward again.
    const Case cases[] = {
        {2, LoopType::Restart, {0.0f, 0.5f, 1.0f, 0.5f, 1.0f, 1.0f}},
        {3, LoopType::Yoyo, {0.0f, 0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},
        {Tween::INFINITE_LOOPS, LoopType::Yoyo, {0.0f, 0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        m_object.transform().setLocalPosition({0, 0, 0});
        int completed = 0;
        const TweenHandle handle = Tweens::MoveLocalX(m_object.transform(), 1.0f, 1.0f)
                                       .setEase(Ease::Linear)
                                       .SetLoops(c.loops, c.type)
                                       .OnComplete([&completed] { ++completed; });
        std::vector<float> seen;
        Start();
        seen.push_back(X());
        while (seen.size() < c.expected.size()) {
            Play(0.5f);
            seen.push_back(X());
        }
        EXPECT_EQ(seen, c.expected) << "loops " << c.loops;
        EXPECT_EQ(completed, c.loops == Tween::INFINITE_LOOPS ? 0 : 1) << "loops " << c.loops;
        // The endless tween is still active here. Left running, it would keep moving the object
        // that a case added after it would share.
        handle.Kill();
    }
}

TEST_F(Tweening, AnEndlessRelativeSpinRestartsFromItsStartRotationEveryLoop) {
    m_object.transform().setLocalRotation(10.0f);
    // Relative, so the end is 10 - 359 and not -359. Real time lets a single frame be as long as
    // 2.5 s.
    Tweens::RotateLocal(m_object.transform(), -359.0f, 5.0f)
        .setRelative()
        .setEase(Ease::Linear)
        .SetLoops(Tween::INFINITE_LOOPS)
        .setRealTime(true);
    Frames(1, 2.5f);
    Frames(1, 2.5f);
    // The first frame starts the tween and the second takes it to half of its 5 s: -359 / 2 =
    // -179.5.
    EXPECT_FLOAT_EQ(m_object.transform().localRotation(), 10.0f - 179.5f);
    Frames(2, 2.5f);
    // One full loop later the angle is the same. Had the loops added up, it would be a further 359
    // degrees away.
    EXPECT_FLOAT_EQ(m_object.transform().localRotation(), 10.0f - 179.5f);
    // A long stall of real time neither hangs nor loses the phase.
    Frames(1, 5000.0f);
    // 5000 s is exactly 1000 loops of 5 s, so the phase is unchanged.
    EXPECT_FLOAT_EQ(m_object.transform().localRotation(), 10.0f - 179.5f);
}

TEST_F(Tweening, RealTimeTweensPlayWhileTheGameIsPausedAndGameTimeOnesWait) {
    GameObject& other = GameObject::Create("game time");
    int realDone = 0;
    Tweens::Scale(m_object.transform(), 0.0f, 0.15f).setRealTime(true).OnComplete([&realDone] {
        ++realDone;
    });
    Tweens::Scale(other.transform(), 0.0f, 0.15f);
    // With a time scale of 0 frames still run, but game time stands still.
    Time::setTimeScale(0.0f);
    Frames(5, 0.05f);
    EXPECT_EQ(realDone, 1);
    EXPECT_EQ(m_object.transform().localScale(), Vector3(0, 0, 0));
    EXPECT_EQ(other.transform().localScale(), Vector3(1, 1, 1));
    Time::setTimeScale(1.0f);
    // Four frames give 0.2 s of game time, enough for the tween's 0.15 s.
    Frames(4, 0.05f);
    EXPECT_EQ(other.transform().localScale(), Vector3(0, 0, 0));
}

TEST_F(Tweening, KillStopsWhereItStandsOrJumpsToTheEndWhenCompleting) {
    int completed = 0;
    const TweenHandle stopped =
        Tweens::MoveLocalX(m_object.transform(), 1.0f, 1.0f).setEase(Ease::Linear).OnComplete([&completed] {
            ++completed;
        });
    Start();
    Play(0.5f);
    stopped.Kill();
    Play(1.0f);
    // The second played after the kill must not move the object any further.
    EXPECT_FLOAT_EQ(X(), 0.5f);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(stopped.isActive());

    const TweenHandle finished =
        Tweens::MoveLocalX(m_object.transform(), 3.0f, 1.0f).OnComplete([&completed] { ++completed; });
    Start();
    Play(0.25f);
    // Jumps from a quarter of the way to the end value and raises OnComplete. The counter was
    // still 0, so the 1 comes from this tween.
    finished.Kill(true);
    EXPECT_FLOAT_EQ(X(), 3.0f);
    EXPECT_EQ(completed, 1);
    // The handle outlives its tween, and completing it a second time has no effect.
    finished.Kill(true);
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweening, KillingByTargetStopsOnlyThatTargetsTweens) {
    GameObject& other = GameObject::Create("other");
    Tweens::MoveLocalX(m_object.transform(), 1.0f, 1.0f);
    Tweens::Scale(m_object.transform(), 2.0f, 1.0f);
    Tweens::MoveLocalX(other.transform(), 1.0f, 1.0f).setEase(Ease::Linear);
    Start();
    Play(0.25f);
    // Returns how many tweens were stopped: the move and the scale. The second call finds none
    // left.
    EXPECT_EQ(Tweens::Kill(m_object.transform()), 2);
    EXPECT_EQ(Tweens::Kill(m_object.transform()), 0);
    Play(1.0f);
    EXPECT_EQ(other.transform().localPosition().x, 1.0f);
    // Stopped at a quarter of its time, so it never reached the end.
    EXPECT_LT(X(), 1.0f);
}

TEST_F(Tweening, ATweenWhoseTargetIsDestroyedStopsQuietly) {
    int completed = 0;
    Tweens::Move(m_object.transform(), {5, 0, 0}, 1.0f).OnComplete([&completed] { ++completed; });
    // A value tween through plain callbacks, linked to a component that goes away.
    GameObject& owner = GameObject::Create("owner");
    float value = 0.0f;
    // The getter supplies the start value and the setter receives each new one. Neither refers to
    // a game object, so SetTarget is what ties this tween to the owner's lifetime.
    Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f)
        .setEase(Ease::Linear)
        .SetTarget(owner.transform());
    Start();
    Play(0.25f);
    Destroy(m_object);
    Destroy(owner);
    // Read after both calls to Destroy with no frame in between, so any later change could come
    // only from a tween still running. From here on m_object must not be used, which is why the
    // checks look at locals and the active count.
    const float valueAtDestroy = value;
    Play(1.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(value, valueAtDestroy);
    EXPECT_EQ(m_tweens.activeCount(), 0);
}

TEST_F(Tweening, AZeroLengthTweenSetsItsEndInTheFrameItIsMade) {
    int completed = 0;
    Tweens::Scale(m_object.transform(), {2, 3, 1}, 0.0f).OnComplete([&completed] { ++completed; });
    // The start frame alone has to set the end value and raise OnComplete; no Play follows.
    Start();
    EXPECT_EQ(m_object.transform().localScale(), Vector3(2, 3, 1));
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace engine
