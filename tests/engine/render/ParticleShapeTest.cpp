/*
 * Draws 2000 spawns from each of four shapes with one seeded generator and checks that positions
 * and directions stay within the shape's limits. Two running extremes then show that the limits
 * are nearly reached, not just respected.
 */
#include "engine/render/ParticleShape.hpp"

#include "engine/core/Mathf.hpp"
#include "engine/render/ParticleRandom.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(ParticleShape, EverySpawnLiesInsideItsShapeAndFliesItsWay) {
    ParticleRandom random(99);
    ParticleShape circle;
    circle.type = ParticleShape::Type::Circle;
    circle.radius = 2.0f;
    ParticleShape cone;
    cone.radius = 0.5f;
    cone.angle = 30.0f;
    ParticleShape box;
    box.type = ParticleShape::Type::Box;
    // The size is the full extent, so positions reach 2 to either side and 0.5 up and down.
    box.size = {4.0f, 1.0f};
    ParticleShape point;
    point.type = ParticleShape::Type::Point;

    float leftmostCone = 0.0f;
    float widestBox = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        const auto fromCircle = circle.Sample(random);
        ASSERT_LE(fromCircle.position.magnitude(), 2.0f + 1e-5f);
        // Very close to the centre the outward direction is too imprecise to compare.
        if (fromCircle.position.magnitude() > 0.01f) {
            EXPECT_GT(Vector2::Dot(fromCircle.position.normalized(), fromCircle.direction), 0.999f)
                << "outwards";
        }
        const auto fromCone = cone.Sample(random);
        // A cone spawns on a level line as wide as its radius to either side; only the direction
        // fans out.
        ASSERT_EQ(fromCone.position.y, 0.0f);
        ASSERT_LE(std::abs(fromCone.position.x), 0.5f);
        ASSERT_LE(Vector2::Angle(Vector2::up(), fromCone.direction), 30.0f + 1e-3f);
        // At 30 degrees to the left x is -sin 30 = -0.5, so the final limit of -0.45 asks for a
        // spawn beyond about 26.7 degrees.
        leftmostCone = std::min(leftmostCone, fromCone.direction.x);
        const auto fromBox = box.Sample(random);
        ASSERT_LE(std::abs(fromBox.position.x), 2.0f);
        ASSERT_LE(std::abs(fromBox.position.y), 0.5f);
        ASSERT_EQ(fromBox.direction, Vector2::up());
        widestBox = std::max(widestBox, std::abs(fromBox.position.x));
        const auto fromPoint = point.Sample(random);
        ASSERT_EQ(fromPoint.position, Vector2::zero());
        ASSERT_NEAR(fromPoint.direction.magnitude(), 1.0f, 1e-5f);
    }
    EXPECT_LT(leftmostCone, -0.45f) << "the cone opens to both sides";
    EXPECT_GT(widestBox, 1.9f) << "the box fills its width";
}

} // namespace
} // namespace engine
