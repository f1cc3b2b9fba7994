/*
 * Checks animations sampled directly, without an animation state: poses written to a skeleton at a
 * given time, the curves that ease between keys, and the events found in a span of time. Apply
 * works relative to the setup pose, so a test that samples repeatedly resets the skeleton first.
 * The expected numbers come from the Wave, Stand and Ease animations of the test skeleton.
 */
#include "engine/skeleton/Animation.hpp"

#include "engine/skeleton/Curve.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "tests/engine/skeleton/SkeletonFixture.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The pose expected of Wave at one time, in seconds: the arm turns linearly, while hip height and
// eyes are stepped.
struct Sample {
    float time;
    float armRotation;
    float hipY;
    const char* eyes;
};

TEST(Animation, SamplesLinearAndSteppedKeysRelativeToTheSetupPose) {
    const auto data = test::LoadTestSkeleton();
    const Animation& wave = *data->FindAnimation("Wave");
    Skeleton skeleton(data);
    // The arm turns 90 degrees in 1 s, so 0.49 s gives 90 + 44.1 = 134.1. The stepped values hold
    // until 0.49 s and switch exactly at 0.5 s. The sample at 3 s lies past the end and keeps the
    // last pose.
    const Sample samples[] = {
        {0.0f, 90.0f, 1.0f, "eyes_open"},     {0.25f, 112.5f, 1.0f, "eyes_open"},
        {0.49f, 134.1f, 1.0f, "eyes_open"},   {0.5f, 135.0f, 2.0f, "eyes_closed"},
        {0.75f, 157.5f, 2.0f, "eyes_closed"}, {1.0f, 180.0f, 2.0f, "eyes_closed"},
        {3.0f, 180.0f, 2.0f, "eyes_closed"},
    };
    for (const Sample& sample : samples) {
        // Starting from the setup pose keeps the previous sample from influencing this one.
        skeleton.SetToSetupPose();
        wave.Apply(skeleton, sample.time, false);
        EXPECT_NEAR(skeleton.FindBone("arm")->local().rotation, sample.armRotation, 1e-3f)
            << "t=" << sample.time;
        EXPECT_FLOAT_EQ(skeleton.FindBone("hip")->local().y, sample.hipY) << "stepped, t=" << sample.time;
        EXPECT_EQ(skeleton.FindSlot("eyes")->attachment()->name(), sample.eyes) << "t=" << sample.time;
    }

    skeleton.SetToSetupPose();
    // 2.25 s wraps to 0.25 s in a loop of 1 s, which gives 112.5 degrees again.
    wave.Apply(skeleton, 2.25f, true);
    EXPECT_NEAR(skeleton.FindBone("arm")->local().rotation, 112.5f, 1e-3f) << "looping wraps the time";
}

TEST(Animation, ScaleKeysMultiplyTheSetupScale) {
    const auto data = test::LoadTestSkeleton();
    Skeleton skeleton(data);
    data->FindAnimation("Stand")->Apply(skeleton, 0.25f, false);
    EXPECT_FLOAT_EQ(skeleton.FindBone("hip")->local().scaleX, 1.5f);
    EXPECT_FLOAT_EQ(skeleton.FindBone("hip")->local().scaleY, 0.75f);
}

TEST(Curve, EasingsBendTheWayBetweenKeysAndKeepTheEnds) {
    // Named gives an empty result for an unknown name, as "bouncy" shows below, so these
    // dereferences rely on the three names existing.
    const Curve curves[] = {*Curve::Named("easeIn"), *Curve::Named("easeOut"), *Curve::Named("easeInOut"),
                            Curve::Bezier(0.25f, 0.1f, 0.25f, 1.0f)};
    for (const Curve& curve : curves) {
        EXPECT_NEAR(curve.Ease(0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(curve.Ease(1.0f), 1.0f, 1e-5f);
        float last = 0.0f;
        for (float t = 0.05f; t <= 1.0f; t += 0.05f) {
            EXPECT_GE(curve.Ease(t), last) << "the value never goes back";
            last = curve.Ease(t);
        }
    }
    EXPECT_LT(Curve::Named("easeIn")->Ease(0.5f), 0.4f);
    EXPECT_GT(Curve::Named("easeOut")->Ease(0.5f), 0.6f);
    EXPECT_NEAR(Curve::Named("easeInOut")->Ease(0.5f), 0.5f, 1e-4f);
    // A stepped curve stays at the earlier key right up to the next one.
    EXPECT_FLOAT_EQ(Curve::Stepped().Ease(0.99f), 0.0f);
    EXPECT_FALSE(Curve::Named("bouncy"));

    const auto data = test::LoadTestSkeleton();
    Skeleton skeleton(data);
    // Ease turns the arm 100 degrees in 1 s along easeIn, so half the time gives less than half
    // the turn.
    data->FindAnimation("Ease")->Apply(skeleton, 0.5f, false);
    EXPECT_NEAR(skeleton.FindBone("arm")->local().rotation,
                90.0f + 100.0f * Curve::Named("easeIn")->Ease(0.5f), 1e-3f);
}

TEST(Animation, EventsFireOncePerPassIncludingKeysAtTheStartOfALoop) {
    const auto data = test::LoadTestSkeleton();
    const Animation& wave = *data->FindAnimation("Wave");
    // Collects the events after `last` up to and including `now`. A last time of -1 lies before
    // the start, so a key at 0 would count, yet no pass before time 0 is played: from -1 to 0.2
    // nothing fires.
    const auto count = [&](float last, float now, bool loop) {
        std::vector<AnimationEvent> events;
        wave.CollectEvents(last, now, loop, events);
        return events;
    };
    EXPECT_EQ(count(-1.0f, 0.2f, true).size(), 0u);
    const auto first = count(-1.0f, 0.3f, true);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].name(), "Step");
    EXPECT_EQ(first[0].intValue, 1) << "the declared payload";
    EXPECT_EQ(first[0].stringValue, "left");
    EXPECT_EQ(count(0.3f, 0.8f, true).at(0).stringValue, "right") << "the key's own payload";
    EXPECT_EQ(count(0.25f, 0.75f, true).size(), 1u) << "exclusive of the last time, inclusive of the new";
    EXPECT_EQ(count(0.8f, 1.3f, true).size(), 1u) << "across the loop";
    // The steps passed are at 1.25, 1.75, 2.25, 2.75 and 3.25 s. Without looping the last step is
    // at 0.75 s, before the span begins.
    EXPECT_EQ(count(0.8f, 3.3f, true).size(), 5u) << "every pass of a long step";
    EXPECT_EQ(count(0.8f, 3.3f, false).size(), 0u) << "a single play has nothing after its end";
}

} // namespace
} // namespace engine
