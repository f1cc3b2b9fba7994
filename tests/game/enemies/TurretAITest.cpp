/*
 * Checks a fixed turret and one that turns its gun. Both are built on the same body, eye and
 * counting weapon, to which a test adds the behaviour before activating the object. Targets are
 * placed, removed or hidden from the eye, and the tests read the shots, the signal's colour, the
 * gun lock and the gun's rotation.
 */
#include "game/enemies/ais/TurretAI.hpp"

#include "EnemyStage.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "game/enemies/ais/ActiveTurretAI.hpp"
#include "game/enemies/effects/Signal.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A weightless, motionless turret body at the origin with an eye of radius 4 and a counting weapon.
engine::GameObject& TurretBody() {
    engine::GameObject& object = EnemyStage::Body("Turret", {0.0f, 0.0f});
    object.GetComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
    auto& eye = object.AddComponent<CircleDetector>();
    eye.m_radius = 4.0f;
    eye.m_targetMask = 1 << TARGET_LAYER;
    eye.m_tickRate = 1;
    object.AddComponent<CountingWeapon>();
    // Returned for the caller to finish: the behaviour and its fields have to be added before the
    // object goes to Activate.
    return object;
}

TEST(TurretAI, FiresWheneverItSeesATargetAndItsWeaponIsReadyItsSignalRedUntilTheWeaponIsReady) {
    EnemyStage stage;
    engine::GameObject& object = TurretBody();
    auto& signal = object.AddComponent<Signal>();
    signal.m_spriteRenderer = object.AddComponent<engine::SpriteRenderer>();
    object.AddComponent<TurretAI>();
    stage.Activate(object);
    const auto* const weapon = object.GetComponent<CountingWeapon>();
    stage.RunFrames(10);
    EXPECT_EQ(weapon->shots, 0) << "nobody in view";

    engine::GameObject& player = stage.Target("Player", {2.0f, 0.0f});
    stage.RunFrames(5);
    EXPECT_EQ(weapon->shots, 1);
    EXPECT_EQ(signal.m_spriteRenderer->color(), signal.m_activate);
    stage.RunFrames(58); // the weapon is ready 1 s after the shot and fires again at the next decision
    EXPECT_EQ(weapon->shots, 2);
    // Removed just after the second shot. The 60 frames that follow, 1.2 s, outlast the 1 s
    // reload, so the weapon is ready again with nobody to fire at and the signal goes back.
    engine::NetworkServer::Get().Destroy(player);
    stage.RunFrames(60);
    EXPECT_EQ(weapon->shots, 2);
    EXPECT_EQ(signal.m_spriteRenderer->color(), signal.m_deactivate);
}

// A turning turret whose gun rests pointing up; the target is 3 units away at `degrees` off the
// gun's up axis, to the right.
ActiveTurretAI& AimingTurret(EnemyStage& stage, float degrees, float rotationSpeed) {
    // The angle is measured from the up axis, so sine gives x and cosine gives y: 90 degrees puts
    // the target at (3, 0), 14 degrees at about (0.73, 2.91). Both are within the eye's radius of
    // 4.
    const float radians = degrees * 3.14159265f / 180.0f;
    stage.Target("Player", {3.0f * std::sin(radians), 3.0f * std::cos(radians)});
    engine::GameObject& object = TurretBody();
    engine::GameObject& gun = engine::GameObject::Create("Gun", &object.transform());
    object.AddComponent<Signal>();
    auto& turret = object.AddComponent<ActiveTurretAI>();
    turret.m_gun = gun.transform();
    turret.m_rotationSpeed = rotationSpeed;
    stage.Activate(object);
    return turret;
}

TEST(ActiveTurretAI, StartsASequenceWithTheTargetInsideHalfItsAttackConeAndFiresHalfASecondLater) {
    // The two angles lie on either side of the limit. With a rotation speed of 0 the gun cannot
    // turn to bring the target in, so the starting angle alone decides.
    for (const auto& [degrees, fires] : {std::pair{14.0f, true}, std::pair{16.0f, false}}) {
        SCOPED_TRACE(degrees);
        EnemyStage stage;
        ActiveTurretAI& turret = AimingTurret(stage, degrees, 0.0f);
        EXPECT_EQ(turret.IsGunLocked(), fires);
        stage.RunFrames(28);
        EXPECT_EQ(turret.GetComponent<CountingWeapon>()->shots, fires ? 1 : 0);
    }
}

TEST(ActiveTurretAI, TurnsItsGunAtItsRotationSpeedTowardsTheTargetAndBackToRestWhenItIsGone) {
    EnemyStage stage;
    ActiveTurretAI& turret = AimingTurret(stage, 90.0f, 90.0f);
    stage.RunFrames(25);
    // 25 frames are 0.5 s, which at 90 degrees a second makes about 45 degrees; clockwise counts
    // as negative.
    const float rotation = turret.m_gun->rotation();
    EXPECT_LT(rotation, -40.0f) << "turning clockwise towards the right";
    EXPECT_GT(rotation, -55.0f) << "at 90 degrees a second";
    turret.GetComponent<CircleDetector>()->m_targetMask = 0;
    // The way back is 55 degrees at most, about 0.61 s at that speed, and 40 frames give 0.8 s.
    stage.RunFrames(40);
    EXPECT_NEAR(turret.m_gun->rotation(), 0.0f, 1e-3f);
}

} // namespace
