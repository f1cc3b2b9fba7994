/*
 * Lets an AutoWeapon fire a shot-counting weapon under three random seeds, and checks that the
 * single shot falls inside its time window whatever delay was drawn.
 */
#include "game/enemies/AutoWeapon.hpp"

#include "EnemyStage.hpp"

#include "engine/core/Random.hpp"

#include <gtest/gtest.h>

namespace {

TEST(AutoWeapon, FiresExactlyOnceBetweenTwoAndThreeSecondsAfterItStarts) {
    for (const int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        EnemyStage stage;
        engine::Random::InitState(seed);
        engine::GameObject& object = EnemyStage::Body("Auto", {0.0f, 0.0f});
        object.GetComponent<engine::Rigidbody2D>()->setGravityScale(0.0f);
        auto& weapon = object.AddComponent<CountingWeapon>();
        // With no reload time, the weapon itself cannot be what holds back an early or a second
        // shot.
        weapon.m_reloadTime = 0.0f;
        object.AddComponent<AutoWeapon>();
        stage.Activate(object);
        stage.RunFrames(96); // just under 2 s after it started
        EXPECT_EQ(weapon.shots, 0);
        stage.RunFrames(54);
        EXPECT_EQ(weapon.shots, 1);
        // Waits longer than the longest delay, so a timer that started over would show as a second
        // shot.
        stage.RunFrames(200);
        EXPECT_EQ(weapon.shots, 1);
    }
}

} // namespace
