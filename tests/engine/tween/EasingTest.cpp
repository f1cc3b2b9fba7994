/*
 * Checks the easing curves both as a family and one by one. Loops over the whole enum test what
 * must hold for each curve: exact ends, clamped input, names that parse back, and whether it may
 * overshoot or turn back. Tables then pin single values and the symmetry between the In, Out and
 * InOut forms. The loops and the symmetry test treat the enum as consecutive integers, so its
 * order is part of what these tests rely on.
 */
#include "engine/tween/Easing.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace engine {
namespace {

// Valid for 0 up to Easing::COUNT - 1; the cast itself checks nothing.
Ease At(int index) {
    return static_cast<Ease>(index);
}

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
    for (int i = 0; i < Easing::COUNT; ++i) {
        SCOPED_TRACE(Easing::Name(At(i)));
        // The ends are compared exactly, without tolerance, so that an animation lands on its
        // target value and not just beside it.
        EXPECT_EQ(Easing::Evaluate(At(i), 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(At(i), 1.0f), 1.0f);
        EXPECT_EQ(Easing::Evaluate(At(i), -0.5f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(At(i), 2.0f), 1.0f);
    }
}

TEST(Easing, CurvesHaveTheirKnownValuesInBetween) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values follow from the formulas: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and
    // InOutBounce at 0.25 is half of InBounce at 0.5, 0.234375 / 2 = 0.1171875. The Back and
    // Elastic rows lie outside 0 to 1 on purpose.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},        {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f},     {Ease::InOutSine, 0.25f, 0.14645f},
        {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},     {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InCirc, 0.5f, 0.13397f},
        {Ease::OutCirc, 0.5f, 0.86603f},     {Ease::InBack, 0.5f, -0.08770f},
        {Ease::OutBack, 0.5f, 1.08770f},     {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},   {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-4f)
            << Easing::Name(c.ease) << " at " << c.t;
    }
}

TEST(Easing, OutFormsMirrorInFormsAndInOutFormsArePointSymmetric) {
    const std::pair<Ease, Ease> pairs[] = {
        {Ease::InSine, Ease::OutSine},       {Ease::InQuad, Ease::OutQuad},
        {Ease::InCubic, Ease::OutCubic},     {Ease::InQuart, Ease::OutQuart},
        {Ease::InQuint, Ease::OutQuint},     {Ease::InExpo, Ease::OutExpo},
        {Ease::InCirc, Ease::OutCirc},       {Ease::InBack, Ease::OutBack},
        {Ease::InElastic, Ease::OutElastic}, {Ease::InBounce, Ease::OutBounce},
    };
    for (const auto& [in, out] : pairs) {
        // Relies on each InOut form directly following its Out form in the enum. Reordering the
        // enum would make this test the wrong curve.
        const Ease inOut = At(static_cast<int>(out) + 1);
        for (float t = 0.05f; t < 1.0f; t += 0.1f) {
            // For Quad at t = 0.25: Out gives 0.4375, and 1 - In(0.75) = 1 - 0.5625 gives the
            // same.
            EXPECT_NEAR(Easing::Evaluate(out, t), 1.0f - Easing::Evaluate(in, 1.0f - t), 1e-4f)
                << Easing::Name(out) << " at " << t;
            EXPECT_NEAR(Easing::Evaluate(inOut, t), 1.0f - Easing::Evaluate(inOut, 1.0f - t), 1e-4f)
                << Easing::Name(inOut) << " at " << t;
        }
    }
}

TEST(Easing, OnlyBackElasticAndBounceLeaveTheRangeOrTurnBack) {
    for (int i = 0; i < Easing::COUNT; ++i) {
        const std::string_view name = Easing::Name(At(i));
        // The curve's name decides what is expected of it, so a new overshooting curve under
        // another name fails here until it is added.
        const bool wild = name.find("Back") != std::string_view::npos ||
                          name.find("Elastic") != std::string_view::npos ||
                          name.find("Bounce") != std::string_view::npos;
        bool monotonic = true;
        bool inRange = true;
        float last = 0.0f;
        for (int step = 1; step <= 200; ++step) {
            const float value = Easing::Evaluate(At(i), static_cast<float>(step) / 200.0f);
            // The small slack absorbs float rounding between neighbouring samples on flat
            // stretches.
            monotonic = monotonic && value >= last - 1e-6f;
            inRange = inRange && value >= -1e-6f && value <= 1.0f + 1e-6f;
            last = value;
        }
        // A wild curve needs to break just one of the two conditions. Bounce stays in range but
        // turns back, while Back leaves the range.
        EXPECT_EQ(monotonic && inRange, !wild) << name;
    }
}

TEST(Easing, NamesRoundTripAndUnknownNamesAreRejected) {
    for (int i = 0; i < Easing::COUNT; ++i) {
        EXPECT_EQ(Easing::Parse(Easing::Name(At(i))), At(i));
    }
    EXPECT_EQ(Easing::Name(Ease::OutBack), "OutBack");
    // Parsing is case-sensitive.
    EXPECT_FALSE(Easing::Parse("outback"));
    EXPECT_FALSE(Easing::Parse(""));
}

} // namespace
} // namespace engine
