/*
 * Checks how a tile layer wanders around its starting place, driven by Perlin noise over game
 * time. AddDrift builds a layer with a chosen parallax factor and noise offset, then the tests
 * step frames and compare its position with START. They cover the size and formula of the swing, a
 * layer with a zero factor that must stay put, and two offsets that must give different paths.
 */
#include "EffectsFixture.hpp"

#include "game/effects/ParallaxNoise.hpp"

#include "engine/core/Time.hpp"
#include "engine/render/PerlinNoise.hpp"
#include "engine/tilemap/TileLayer.hpp"

#include <algorithm>
#include <cmath>

namespace {

class ParallaxNoiseTest : public EffectsFixture {
protected:
    // The scope object lives until the return, so the component wakes with both settings already
    // filled in. The fixed noise factor of 2 is what the limits in the tests are worked out from.
    ParallaxNoise& AddDrift(engine::Vector2 parallaxFactor, float startOffset) {
        engine::GameObject& object = engine::GameObject::Create("Far hills");
        object.transform().setPosition(START);
        auto& layer = object.AddComponent<engine::TileLayer>();
        layer.setParallaxFactor(parallaxFactor);
        engine::ConstructionScope building; // the settings are in place before it wakes
        ParallaxNoise& drift = object.AddComponent<ParallaxNoise>();
        drift.m_noiseFactor = 2.0f;
        drift.m_startOffset = startOffset;
        return drift;
    }

    static constexpr engine::Vector3 START{4.0f, -1.0f, 5.0f};
};

// The layer swings around where it started by at most half the factor times its parallax factor on
// each axis, following the noise over game time.
TEST_F(ParallaxNoiseTest, DriftsAroundItsStartScaledByTheParallaxFactor) {
    ParallaxNoise& drift = AddDrift({1.0f, 0.5f}, 3.7f);
    const engine::Transform& layer = drift.transform();
    float widest = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        Frames(1);
        const engine::Vector3 offset = layer.position() - START;
        // Noise between 0 and 1, less 0.5, gives at most 0.5 either way; times the noise factor 2
        // and the parallax factors 1 and 0.5 that is 1.0 across and 0.5 up or down.
        EXPECT_LE(std::abs(offset.x), 1.0f);
        EXPECT_LE(std::abs(offset.y), 0.5f);
        EXPECT_EQ(layer.position().z, START.z);
        widest = std::max(widest, std::abs(offset.x));
    }
    // Without this a layer that never moved would pass the limits above.
    EXPECT_GT(widest, 0.05f);
    const float t = engine::Time::time();
    // The two axes swap the noise arguments so that they do not move in step. A noise value of 0.8
    // would shift x by 0.6 and y by 0.3.
    EXPECT_NEAR(layer.position().x, START.x + (engine::PerlinNoise::Noise(t * 0.5f, 3.7f) - 0.5f) * 2.0f,
                1e-5f);
    EXPECT_NEAR(layer.position().y,
                START.y + (engine::PerlinNoise::Noise(3.7f, t * 0.5f) - 0.5f) * 2.0f * 0.5f, 1e-5f);
    EXPECT_EQ(drift.startPos(), START);
}

TEST_F(ParallaxNoiseTest, ALayerFixedOnTheScreenNeverMoves) {
    const ParallaxNoise& drift = AddDrift({0.0f, 0.0f}, 1.3f);
    for (int frame = 0; frame < 100; ++frame) {
        Frames(1);
        // A zero factor multiplies the whole offset away, so the position can be compared exactly.
        EXPECT_EQ(drift.transform().position(), START);
    }
}

TEST_F(ParallaxNoiseTest, DifferentStartOffsetsDriftApart) {
    const ParallaxNoise& first = AddDrift({1.0f, 1.0f}, 0.3f);
    const ParallaxNoise& second = AddDrift({1.0f, 1.0f}, 7.9f);
    Frames(60);
    EXPECT_GT(engine::Vector3::Distance(first.transform().position(), second.transform().position()), 0.01f);
}

} // namespace
