/*
 * Tests the curve and the gradient that shape a particle over its life: values are blended between
 * neighbouring keys and held before the first and after the last.
 */
#include "engine/render/ParticleCurve.hpp"
#include "engine/render/ParticleGradient.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ParticleCurve, JoinsKeysInTimeOrderAndHoldsTheEndsBeyondThem) {
    EXPECT_EQ(ParticleCurve{}.Evaluate(0.3f), 1.0f) << "an unset curve changes nothing";

    ParticleCurve curve;
    curve.AddKey(0.8f, 0.0f);
    curve.AddKey(0.2f, 2.0f); // added out of order
    curve.AddKey(0.5f, 1.0f);
    struct Case {
        float time;
        float value;
    };
    // Halfway between the keys at 0.2 and 0.5, time 0.35 gives (2 + 1) / 2 = 1.5; times -1 and 2
    // give the end values.
    const Case cases[] = {{-1.0f, 2.0f}, {0.2f, 2.0f},  {0.35f, 1.5f},
                          {0.5f, 1.0f},  {0.65f, 0.5f}, {2.0f, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << "at " << c.time;
    }

    const ParticleCurve jump{{0.0f, 1.0f}, {0.5f, 1.0f}, {0.5f, 3.0f}, {1.0f, 3.0f}};
    EXPECT_FLOAT_EQ(jump.Evaluate(0.49f), 1.0f);
    EXPECT_FLOAT_EQ(jump.Evaluate(0.5f), 3.0f) << "two keys at one time make a jump";
}

TEST(ParticleGradient, BlendsColourAndAlphaOnTheirOwnKeys) {
    EXPECT_EQ(ParticleGradient{}.Evaluate(0.7f), Color::white());

    const ParticleGradient gradient{{{0.0f, {1, 1, 0, 1}}, {0.5f, {1, 0, 0, 1}}},
                                    {{0.0f, 1.0f}, {1.0f, 0.0f}}};
    // Green is halfway through its fall from 1 to 0 over the first 0.5, while alpha has covered
    // only a quarter of its own longer fall.
    const Color quarter = gradient.Evaluate(0.25f);
    EXPECT_FLOAT_EQ(quarter.g, 0.5f);
    EXPECT_FLOAT_EQ(quarter.a, 0.75f);
    const Color late = gradient.Evaluate(0.75f);
    EXPECT_EQ(late.g, 0.0f) << "the last colour key holds";
    EXPECT_FLOAT_EQ(late.a, 0.25f) << "while alpha goes on fading";
}

} // namespace
} // namespace engine
