/*
 * Runs the follow component on the main camera for counted frames of 0.02 seconds and compares the
 * camera's place with worked-out values. Smoothing towards the target plus offset, the shake and
 * the timed flights can all move the camera, so a test silences one to measure another: a dump of
 * 0 switches the smoothing off. A flight locks the follow, and frames are counted to catch the
 * moment the lock ends. The last test measures what the screen shows during a fall, with and
 * without looking ahead.
 */
#include "CameraFixture.hpp"

#include "game/camera/CameraFollow.hpp"

#include "engine/core/Time.hpp"

#include <algorithm>
#include <cmath>

namespace {

class CameraFollowTest : public CameraFixture {
protected:
    // The dump is set after the component is added, so a setting that is read on waking needs a
    // ConstructionScope around the call, as in the endless shake test.
    CameraFollow& AddFollow(float dump) {
        CameraFollow& follow = m_cameraObject.AddComponent<CameraFollow>();
        follow.m_dump = dump;
        return follow;
    }
    engine::Transform& AddTarget(engine::Vector3 position) {
        engine::GameObject& target = engine::GameObject::Create("Player");
        target.transform().setPosition(position);
        return target.transform();
    }
};

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraFollowTest, RegistersAsTheSceneInstanceAndStartsAtItsOwnPosition) {
    m_cameraObject.transform().setPosition({3.0f, 4.0f, -10.0f});
    CameraFollow& follow = AddFollow(5.0f);
    EXPECT_EQ(CameraFollow::SceneInstance(), &follow);
    ExpectNear(follow.targetPosition(), {3.0f, 4.0f, -10.0f});
    engine::Destroy(m_cameraObject);
    Frames(1);
    EXPECT_EQ(CameraFollow::SceneInstance(), nullptr);
}

// One frame covers m_dump x frame time of the way to target + offset, z included; at 1 or more the
// camera lands on it.
TEST_F(CameraFollowTest, CoversTheDumpTimesFrameTimeShareOfTheWayEachFrame) {
    struct Case {
        float dump;
        float share;
    };
    // The goal is (10, 5, -2), which is (10, 5, 8) away from the start. At a dump of 5 the share
    // is 5 x 0.02 = 0.1 and the camera reaches (1, 0.5, -9.2); at 400 the product is 8, but the
    // share stays at 1, so the camera doesn't overshoot.
    for (const Case& c : {Case{5.0f, 0.1f}, Case{25.0f, 0.5f}, Case{50.0f, 1.0f}, Case{400.0f, 1.0f}}) {
        SCOPED_TRACE(c.dump);
        m_cameraObject.transform().setPosition({0.0f, 0.0f, -10.0f});
        CameraFollow& follow = AddFollow(c.dump);
        follow.m_offset = {0.0f, 1.0f, -2.0f};
        follow.SetTarget(&AddTarget({10.0f, 4.0f, 0.0f}));
        Frames(1);
        ExpectNear(CameraPosition(),
                   engine::Vector3{10.0f, 5.0f, 8.0f} * c.share + engine::Vector3{0, 0, -10.0f});
        // The old follow has to be gone before the next case adds its own to the same camera
        // object.
        engine::Destroy(follow);
        Frames(1);
    }
}

TEST_F(CameraFollowTest, ATargetThatGoesAwayLeavesTheCameraMovingToItsLastPosition) {
    CameraFollow& follow = AddFollow(10.0f);
    engine::Transform& target = AddTarget({4.0f, 0.0f, 0.0f});
    follow.SetTarget(&target);
    Frames(1);
    target.setPosition({8.0f, 2.0f, 0.0f});
    // This frame lets the follow see (8, 2) before the target is destroyed; without it the last
    // position seen could still be (4, 0).
    Frames(1);
    engine::Destroy(target.gameObject());
    Frames(1);
    EXPECT_FALSE(follow.m_target);
    Frames(200);
    ExpectNear(CameraPosition(), {8.0f, 2.0f, 0.0f});
    ExpectNear(follow.targetPosition(), {8.0f, 2.0f, 0.0f});
}

// With no smoothing the camera moves by the shake alone: up to amplitude / 2 = 0.25 units at full
// strength, scaled down by the share of the shake left, and nothing once it is over.
TEST_F(CameraFollowTest, AShakeStaysWithinHalfTheAmplitudeAndFadesToNothing) {
    CameraFollow& follow = AddFollow(0.0f);
    follow.Shake(0.5f);
    float largest = 0.0f;
    for (int frame = 0; frame < 40; ++frame) {
        const engine::Vector3 before = CameraPosition();
        Frames(1);
        const engine::Vector3 step = CameraPosition() - before;
        // The time left is read after the frame, so the bound uses the already reduced time. It
        // can end below zero, hence the max.
        const float left = std::max(0.0f, follow.currentTime()) / 0.5f;
        EXPECT_LE(std::abs(step.x), 0.25f * left + 1e-5f) << "frame " << frame;
        EXPECT_LE(std::abs(step.y), 0.25f * left + 1e-5f) << "frame " << frame;
        EXPECT_EQ(step.z, 0.0f);
        // 0.5 seconds last 25 frames, counted 0 to 24, so from frame 25 on the step must be
        // exactly zero.
        if (frame >= 25) {
            EXPECT_EQ(step.x, 0.0f) << "frame " << frame;
            EXPECT_EQ(step.y, 0.0f) << "frame " << frame;
        }
        largest = std::max({largest, std::abs(step.x), std::abs(step.y)});
    }
    EXPECT_GT(largest, 0.02f);
    EXPECT_LE(follow.currentTime(), 0.0f);
}

TEST_F(CameraFollowTest, ANewShakeRestartsAtFullStrength) {
    CameraFollow& follow = AddFollow(0.0f);
    follow.Shake(0.5f);
    Frames(10);
    EXPECT_NEAR(follow.currentTime(), 0.3f, 1e-4f);
    // Ten frames used up 0.2 of the 0.5 seconds. The new shake replaces the remaining 0.3 instead
    // of adding to it.
    follow.Shake(0.75f);
    EXPECT_EQ(follow.shakingTime(), 0.75f);
    EXPECT_EQ(follow.currentTime(), 0.75f);
}

TEST_F(CameraFollowTest, APausedGameNeitherMovesNorShakesNorDecays) {
    CameraFollow& follow = AddFollow(5.0f);
    follow.SetTarget(&AddTarget({10.0f, 0.0f, 0.0f}));
    follow.Shake(0.5f);
    engine::Time::setTimeScale(0.0f);
    Frames(10);
    engine::Time::setTimeScale(1.0f);
    ExpectNear(CameraPosition(), {0.0f, 0.0f, 0.0f}, 0.0f);
    EXPECT_EQ(follow.currentTime(), 0.5f);
}

TEST_F(CameraFollowTest, AnEndlessShakeNeverDecays) {
    CameraFollow* follow = nullptr;
    {
        // As a template sets it up: the settings are in place before the component wakes.
        const engine::ConstructionScope building;
        follow = &AddFollow(0.0f);
        follow->m_shakeOnStart = true;
    }
    Frames(100);
    EXPECT_TRUE(follow->endlessShaking());
    EXPECT_EQ(follow->currentTime(), 1.0f);
    EXPECT_NE(CameraPosition(), engine::Vector3::zero());

    // Now the remaining 1.0 seconds can run down. 60 frames are 1.2 seconds, so the camera has
    // come to rest, wherever the shake left it.
    follow->SetEndlessShaking(false);
    Frames(60);
    const engine::Vector3 settled = CameraPosition();
    Frames(5);
    EXPECT_EQ(CameraPosition(), settled);
}

// Fly to the point, stay, fly back to where the target was when asked, then follow again.
TEST_F(CameraFollowTest, ShowPointFliesThereStaysAndComesBackBeforeFollowingAgain) {
    CameraFollow& follow = AddFollow(5.0f);
    engine::Transform& target = AddTarget({0.0f, 0.0f, 0.0f});
    follow.SetTarget(&target);
    Frames(1);
    // Half a second there, one second of stay and half a second back make 100 frames. The checks
    // below fall at frame 26 (just arrived), 71 (still staying), 98 (nearly back) and 102 (done).
    follow.ShowPoint({6.0f, 3.0f, 0.0f}, 0.5f, 1.0f);
    EXPECT_TRUE(follow.isLocked());
    target.setPosition({1.0f, 0.0f, 0.0f}); // the way back was fixed when the flight began

    Frames(26);
    ExpectNear(CameraPosition(), {6.0f, 3.0f, 0.0f}, 1e-3f);
    Frames(45);
    ExpectNear(CameraPosition(), {6.0f, 3.0f, 0.0f}, 1e-3f);
    EXPECT_TRUE(follow.isLocked());
    ExpectNear(follow.targetPosition(), {1.0f, 0.0f, 0.0f}); // still tracked while locked

    Frames(27);
    EXPECT_TRUE(follow.isLocked());
    Frames(4); // two seconds in all, give or take the frames' rounding
    EXPECT_FALSE(follow.isLocked());
    EXPECT_FALSE(follow.observer().isActive());
    Frames(200);
    ExpectNear(CameraPosition(), {1.0f, 0.0f, 0.0f}, 1e-3f);
}

TEST_F(CameraFollowTest, ComeImmediatelyDropsTheFlightAndStaysLockedUntilCompete) {
    CameraFollow& follow = AddFollow(5.0f);
    engine::Transform& target = AddTarget({0.0f, 0.0f, 0.0f});
    follow.SetTarget(&target);
    follow.ShowPoint({6.0f, 3.0f, 0.0f}, 0.5f, 1.0f);
    Frames(30);
    target.setPosition({-2.0f, 1.0f, 0.0f});
    Frames(1);
    follow.ComeImmediately(0.2f);
    Frames(200);
    EXPECT_TRUE(follow.isLocked()); // the dropped flight never unlocked
    ExpectNear(CameraPosition(), {-2.0f, 1.0f, 0.0f}, 1e-3f);

    target.setPosition({3.0f, 1.0f, 0.0f});
    // The target moves but the camera must not, because the lock outlasts the 0.2 second return.
    Frames(10);
    ExpectNear(CameraPosition(), {-2.0f, 1.0f, 0.0f}, 1e-3f);
    follow.Compete();
    EXPECT_FALSE(follow.isLocked());
    Frames(200);
    ExpectNear(CameraPosition(), {3.0f, 1.0f, 0.0f}, 1e-3f);
}

TEST_F(CameraFollowTest, SetTargetWithAnimationFliesToTheNewTargetThenFollowsIt) {
    CameraFollow& follow = AddFollow(5.0f);
    follow.m_offset = {0.0f, 1.0f, 0.0f};
    follow.SetTarget(&AddTarget({0.0f, 0.0f, 0.0f}));
    Frames(1);
    engine::Transform& panel = AddTarget({8.0f, -2.0f, 0.0f});
    // The target changes at once, but following waits for the flight: 0.4 seconds are 20 frames,
    // so the lock holds at frame 10 and is gone by 22. The flight ends at target plus offset, (8,
    // -1).
    follow.SetTargetWithAnimation(&panel, 0.4f);
    EXPECT_EQ(follow.m_target, &panel);
    EXPECT_TRUE(follow.isLocked());
    Frames(10);
    EXPECT_TRUE(follow.isLocked());
    Frames(12);
    EXPECT_FALSE(follow.isLocked());
    ExpectNear(CameraPosition(), {8.0f, -1.0f, 0.0f}, 1e-3f);

    panel.setPosition({10.0f, -2.0f, 0.0f});
    Frames(200);
    ExpectNear(CameraPosition(), {10.0f, -1.0f, 0.0f}, 1e-3f);
}

TEST_F(CameraFollowTest, CompeteStopsAFlightWhereItIs) {
    CameraFollow& follow = AddFollow(0.0f);
    follow.ShowPoint({6.0f, 0.0f, 0.0f}, 0.5f, 1.0f);
    // 0.24 of the 0.5 seconds have passed, so the camera must be well away from both ends of the
    // flight.
    Frames(12);
    follow.Compete();
    const engine::Vector3 stopped = CameraPosition();
    EXPECT_GT(stopped.x, 0.5f);
    EXPECT_LT(stopped.x, 5.5f);
    Frames(100);
    EXPECT_EQ(CameraPosition(), stopped);
    EXPECT_FALSE(follow.observer().isActive());
}

} // namespace

// A 9-tile drop of the player (its gravity, 5.8 x 9.81) under the play camera, which shows 6 units
// above and below its centre: where the floor and the player's feet are on the screen.
TEST_F(CameraFollowTest, LookingAheadWhileFallingShowsTheFloorBeforeTheLanding) {
    struct Drop {
        float floorSeenBeforeLanding; // seconds; negative: not before the landing
        float feetAtLanding;          // share of the screen's height from its bottom
    };
    const auto drop = [this](bool lookAhead) {
        constexpr float GRAVITY = 9.81f * 5.8f;
        constexpr float HALF_HEIGHT = 6.0f;
        // Height of the player's position above its feet: a landed player is at 0.65 with its feet
        // on the floor at 0.
        constexpr float FEET = 0.65f;
        m_cameraObject.transform().setPosition({0.0f, 10.0f, -10.0f});
        CameraFollow& follow = AddFollow(5.0f);
        follow.m_offset = {0.0f, 1.0f, -10.0f};
        follow.m_fallLookAhead = lookAhead;
        engine::Transform& player = AddTarget({0.0f, 9.0f + FEET, 0.0f});
        follow.SetTarget(&player);
        float speed = 0.0f;
        float time = 0.0f;
        float floorSeen = -1.0f;
        while (player.position().y > FEET) {
            // The frame runs before the player is moved, so the camera responds to each new height
            // one frame later.
            Frames(1);
            time += FRAME;
            speed += GRAVITY * FRAME;
            player.setPosition({0.0f, std::max(FEET, player.position().y - speed * FRAME), 0.0f});
            // The floor at 0 is in view once the bottom edge, the camera's height less 6, is at or
            // below it. The negative start value makes sure the first such moment is the one kept.
            if (floorSeen < 0.0f && CameraPosition().y - HALF_HEIGHT <= 0.0f) {
                floorSeen = time;
            }
        }
        // One more frame lets the camera react to the landed position before the screen is
        // measured.
        Frames(1);
        const float bottom = CameraPosition().y - HALF_HEIGHT;
        // With the camera at 4.8 the bottom edge is at -1.2 and the feet stand at 1.2 / 12 = 0.1
        // of the screen's height; with the camera above 6 the value is negative and the feet are
        // out of view.
        const Drop result{floorSeen < 0.0f ? -1.0f : time - floorSeen,
                          (0.0f - bottom) / (2.0f * HALF_HEIGHT)};
        engine::Destroy(player.gameObject());
        engine::Destroy(follow);
        Frames(1);
        return result;
    };
    const Drop today = drop(false);
    EXPECT_LT(today.floorSeenBeforeLanding, 0.05f);
    EXPECT_LT(today.feetAtLanding, 0.1f) << "the feet land under the touch controls";
    const Drop assisted = drop(true);
    EXPECT_GE(assisted.floorSeenBeforeLanding, 0.15f);
    EXPECT_GT(assisted.feetAtLanding, 0.3f);
}
