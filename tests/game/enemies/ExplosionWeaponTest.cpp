/*
 * Checks a bomb's blast and its arm delay on a test stage. Both tests build the bomb through one
 * helper, spawn it, request a shot with ServerFire and run frames until the blast has happened.
 * The first reads health, velocity and camera shake around a blast at the origin. The second
 * listens to recorded events to time five shots against the delay that held when each was
 * requested.
 */
#include "game/enemies/weapons/ExplosionWeapon.hpp"

#include "EnemyStage.hpp"

#include "engine/core/EventRecorder.hpp"
#include "game/camera/CameraFollow.hpp"
#include "game/world/health/DamageDealer.hpp"

#include <gtest/gtest.h>

namespace {

ExplosionWeapon& Bomb(engine::Vector2 position, float armDelay) {
    engine::GameObject& object = engine::GameObject::Create("Bomb");
    // Inactive until the fields below are set, so that whatever runs on activation sees the
    // finished settings. The caller still has to spawn the object before firing.
    object.SetActive(false);
    object.transform().setPosition(position);
    object.AddComponent<engine::NetworkIdentity>();
    object.AddComponent<DamageDealer>().m_damage = 2;
    auto& weapon = object.AddComponent<ExplosionWeapon>();
    weapon.m_activationDelay = armDelay;
    weapon.m_explodeRadius = 3.0f;
    weapon.m_explosionMask = 1 << TARGET_LAYER;
    weapon.m_obstacleMask = 1 << WALL_LAYER;
    weapon.m_repulsionRadius = 5.0f;
    weapon.m_repulsionForce = 5.0f;
    weapon.m_repulsionMask = 1 << TARGET_LAYER;
    object.SetActive(true);
    return weapon;
}

// A blast at the origin with a wall between it and one target: the wall shields from the damage
// but not from the push; farther out only the push reaches.
TEST(ExplosionWeapon, AWallOnTheObstacleLayersShieldsFromTheDamageButNotFromThePush) {
    EnemyStage stage;
    CameraFollow& camera = engine::GameObject::Create("Camera").AddComponent<CameraFollow>();
    EnemyStage::Wall({-2.0f, -1.0f}, {-1.6f, 1.0f});
    engine::GameObject& open = stage.Target("Open", {1.5f, 0.0f});
    engine::GameObject& shielded = stage.Target("Shielded", {-2.5f, 0.0f});
    engine::GameObject& far = stage.Target("Far", {0.0f, 4.0f});
    engine::GameObject& outside = stage.Target("Outside", {6.0f, 0.0f});
    ExplosionWeapon& weapon = Bomb({0.0f, 0.0f}, 0.0f);
    stage.Spawn(weapon.gameObject());
    weapon.ServerFire();
    stage.RunFrames(8); // past the largest random addition to its arm delay

    const auto value = [](const engine::GameObject& target) {
        return target.GetComponent<Health>()->Value();
    };
    const auto speed = [](const engine::GameObject& target) {
        return target.GetComponent<engine::Rigidbody2D>()->velocity();
    };
    // The dealer's 2 damage leaves 3 of 5 health. The others keep 5: one is behind the wall, one
    // at 4 units is past the damage radius of 3, and one at 6 is past the push radius of 5 as
    // well.
    EXPECT_EQ(value(open), 3);
    EXPECT_EQ(value(shielded), 5);
    EXPECT_EQ(value(far), 5);
    EXPECT_EQ(value(outside), 5);
    EXPECT_GT(speed(open).x, 1.0f) << "pushed away from the centre";
    EXPECT_LT(speed(shielded).x, -0.5f) << "shielded, still pushed";
    EXPECT_GT(speed(far).y, 0.5f);
    EXPECT_EQ(speed(outside), engine::Vector2());
    EXPECT_GT(camera.shakingTime(), 0.0f) << "the blast shakes the camera";
}

TEST(ExplosionWeapon, EachArmDelayIsTheSettingPlusAFreshDrawWithinTheOffset) {
    EnemyStage stage;
    ExplosionWeapon& weapon = Bomb({0.0f, 0.0f}, 1.0f);
    // Each pass runs 60 frames, 1.2 s, which covers the longest delay of 1.1 s but leaves little
    // time for a reload.
    weapon.m_reloadTime = 0.0f;
    stage.Spawn(weapon.gameObject());
    std::vector<int> shotFrames;
    // Declared after the stage and the vector its handler refers to, so it is destroyed before
    // them.
    const engine::Subscription listening =
        engine::EventRecorder::recorded().Add([&](const nlohmann::json& e) {
            if (e["type"] == "explosion") {
                shotFrames.push_back(stage.engine().clock().frameCount);
            }
        });
    std::vector<float> delays;
    for (int shot = 0; shot < 5; ++shot) {
        // Read before the request, because the field is drawn again after the shot and would then
        // hold the next delay.
        delays.push_back(weapon.m_activationDelay);
        EXPECT_GE(weapon.m_activationDelay, 0.9f);
        EXPECT_LE(weapon.m_activationDelay, 1.1f);
        const long long requested = stage.engine().clock().frameCount;
        weapon.ServerFire();
        stage.RunFrames(60);
        ASSERT_EQ(shotFrames.size(), static_cast<std::size_t>(shot + 1));
        // A shot 50 frames after its request waited 50 * 0.02 = 1.0 s; the tolerance allows one
        // and a half frames of rounding.
        const float waited = static_cast<float>(shotFrames.back() - requested) * 0.02f;
        EXPECT_NEAR(waited, delays.back(), 0.03f);
    }
    std::sort(delays.begin(), delays.end());
    EXPECT_NE(delays.front(), delays.back()) << "a fresh draw after every shot";
}

} // namespace
