/*
 * Checks the detectors whose view is a cone, a segment or a single ray: what each covers, whether
 * walls hide a target, and which of several targets wins. Eye gives them the same masks and tick
 * rate and spawns them; a test then sets the shape's own fields before running frames, since the
 * passes happen there. Mirroring the x scale must turn the cone and the ray with the enemy.
 */
#include "game/enemies/detectors/FieldDetector.hpp"

#include "EnemyStage.hpp"

#include "game/enemies/detectors/LineDetector.hpp"
#include "game/enemies/detectors/RayDetector.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A detector of shape T at the origin, passing every step, looking for targets behind walls.
template <class T> T& Eye(EnemyStage& stage) {
    engine::GameObject& object = engine::GameObject::Create("Eye");
    object.SetActive(false);
    object.AddComponent<engine::NetworkIdentity>();
    T& detector = object.template AddComponent<T>();
    detector.m_targetMask = 1 << TARGET_LAYER;
    detector.m_obstacleMask = 1 << WALL_LAYER;
    detector.m_tickRate = 1;
    object.SetActive(true);
    stage.Spawn(object);
    return detector;
}

// Measures counterclockwise from the positive x axis: 44 degrees at distance 2 gives about (1.44,
// 1.39).
engine::Vector2 AtAngle(float degrees, float distance) {
    const float radians = degrees * 3.14159265f / 180.0f;
    return {std::cos(radians) * distance, std::sin(radians) * distance};
}

TEST(FieldDetector, SeesInsideHalfItsOpeningOffTheAxisAndMirrorsItsConeWithTheEnemy) {
    struct Case {
        const char* what;
        float degrees;
        float scaleX;
        bool seen;
    };
    // The first two cases close in on the cone's edge from both sides. At 46 degrees the target's
    // box still reaches over that edge, so touching the cone is not enough. Mirrored, the axis
    // points to 180 degrees, and 136 is 180 - 44, inside again.
    const Case cases[] = {
        {"44 degrees off the axis", 44.0f, 1.0f, true},
        {"46 degrees off the axis", 46.0f, 1.0f, false},
        {"behind it", 136.0f, 1.0f, false},
        {"behind it, mirrored", 136.0f, -1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyStage stage;
        auto& detector = Eye<FieldDetector>(stage);
        detector.transform().setLocalScale({c.scaleX, 1.0f, 1.0f});
        stage.Target("Player", AtAngle(c.degrees, 2.0f));
        stage.RunFrames(4);
        EXPECT_EQ(detector.IsDetected(), c.seen);
    }
}

TEST(LineDetector, SeesEveryTargetCrossingItsSegmentThroughWallsTheNearestTheStartFirst) {
    EnemyStage stage;
    // Lies across the segment between the two targets, so High can be found only if walls are
    // ignored, even though Eye sets an obstacle mask.
    EnemyStage::Wall({-2.0f, -0.2f}, {2.0f, 0.2f});
    // Made before Low, so that Low being chosen comes from its nearness to the start at y -3, not
    // from the order of creation.
    stage.Target("High", {0.0f, 2.0f});
    engine::GameObject& low = stage.Target("Low", {0.0f, -2.0f});
    auto& detector = Eye<LineDetector>(stage);
    detector.m_start = {0.0f, -3.0f};
    detector.m_end = {0.0f, 3.0f};
    stage.RunFrames(3);
    ASSERT_TRUE(detector.IsDetected());
    EXPECT_EQ(detector.Target()->gameObject().name(), "Low");
    engine::NetworkServer::Get().Destroy(low);
    stage.RunFrames(3);
    ASSERT_TRUE(detector.IsDetected());
    EXPECT_EQ(detector.Target()->gameObject().name(), "High") << "the wall between them hides neither";
}

TEST(RayDetector, SeesOnlyTheNearestBodyAlongItsRayAndNothingBehindAWall) {
    EnemyStage stage;
    auto& detector = Eye<RayDetector>(stage);
    detector.m_direction = {1.0f, 0.0f};
    detector.m_length = 6.0f;
    // Also within the length of 6 and made first, yet the nearer body must win.
    stage.Target("Far", {4.0f, 0.0f});
    stage.Target("Near", {2.0f, 0.0f});
    stage.RunFrames(3);
    ASSERT_TRUE(detector.IsDetected());
    EXPECT_EQ(detector.Target()->gameObject().name(), "Near");

    // Stands between the eye and the near target, whose box begins at x 1.75. Far does not take
    // over as the target either.
    EnemyStage::Wall({0.8f, -1.0f}, {1.0f, 1.0f});
    stage.RunFrames(3);
    EXPECT_FALSE(detector.IsDetected()) << "the ray finds the near one, the wall hides it";

    // The direction field stays (1, 0); the scale alone turns the ray towards negative x, away
    // from the wall and onto the new target 3 away.
    detector.transform().setLocalScale({-1.0f, 1.0f, 1.0f});
    stage.Target("Behind", {-3.0f, 0.0f});
    stage.RunFrames(3);
    ASSERT_TRUE(detector.IsDetected()) << "mirrored, its ray points the other way";
    EXPECT_EQ(detector.Target()->gameObject().name(), "Behind");
}

} // namespace
