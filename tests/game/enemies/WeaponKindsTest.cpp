/*
 * Checks what different weapons do when they shoot: launch a bullet, throw their own body, make a
 * salvo of further weapons, launch a homing missile or light a beam between two emitters. What
 * they make comes from small templates registered by name, and the tests find the results among
 * the level root's children. Each test sets up one weapon, calls ServerFire and, where the effect
 * takes time, runs frames before looking.
 */
#include "game/enemies/weapons/HorizontalBasicWeapon.hpp"

#include "EnemyStage.hpp"

#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/render/LineRenderer.hpp"
#include "game/effects/Root.hpp"
#include "game/enemies/detectors/CircleDetector.hpp"
#include "game/enemies/hazards/HomingMissile.hpp"
#include "game/enemies/weapons/ImpulseWeapon.hpp"
#include "game/enemies/weapons/LaserPairWeapon.hpp"
#include "game/enemies/weapons/MissileWeapon.hpp"
#include "game/enemies/weapons/MultiLaserWeapon.hpp"
#include "game/network/NetworkExtensions.hpp"
#include "game/world/health/DamageDealer.hpp"

#include <gtest/gtest.h>

namespace {

// Templates the weapons make: a weightless bullet, a counting weapon whose shots all copies add up,
// and a missile with its detector and dealer.
int g_copiesFired = 0;

// Counts into a global because the copies are made from a template by the weapon under test, so
// the test holds no reference to them while they fire.
class CopyWeapon final : public WeaponBase {
protected:
    void ServerShot() override { ++g_copiesFired; }
};

// Weapons refer to what they make by template name, so these have to be registered before a shot.
// The fixture does it anew for each test.
void RegisterShotTemplates() {
    engine::Resources::RegisterTemplate("TestBullet", [](engine::GameObject& root) {
        root.AddComponent<engine::NetworkIdentity>();
        root.AddComponent<engine::Rigidbody2D>().setGravityScale(0.0f);
        // A trigger reports contacts without pushing, so the bullet's velocity is not changed by
        // what it overlaps.
        root.AddComponent<engine::CircleCollider2D>().setIsTrigger(true);
    });
    engine::Resources::RegisterTemplate("TestCopy", [](engine::GameObject& root) {
        root.AddComponent<engine::NetworkIdentity>();
        root.AddComponent<CopyWeapon>();
    });
    engine::Resources::RegisterTemplate("TestMissile", [](engine::GameObject& root) {
        root.AddComponent<engine::NetworkIdentity>();
        root.AddComponent<engine::Rigidbody2D>().setGravityScale(0.0f);
        root.AddComponent<CircleDetector>();
        root.AddComponent<DamageDealer>();
        root.AddComponent<HomingMissile>();
    });
}

// What the weapons made under the level root, by template.
std::vector<engine::GameObject*> Made(std::string_view templateName) {
    std::vector<engine::GameObject*> made;
    // Looks at the root's direct children and keeps their order; the launcher test relies on this
    // to find its second missile at index 1.
    for (engine::GameObject* const child : Root::Instance()->gameObject().children()) {
        if (child->templateName() == templateName) {
            made.push_back(child);
        }
    }
    return made;
}

class Shooting : public ::testing::Test {
protected:
    Shooting() { RegisterShotTemplates(); }

    // Activates the object before returning it, so a test sets the weapon's fields on a live
    // object, before firing. Weapons that need other parts in place at activation are built by
    // hand in their tests.
    template <class T> T& Weapon(engine::Vector2 position = {}) {
        engine::GameObject& object = EnemyStage::Body("Shooter", position);
        object.GetComponent<engine::Rigidbody2D>()->setGravityScale(0.0f);
        T& weapon = object.AddComponent<T>();
        stage.Activate(object);
        return weapon;
    }

    EnemyStage stage;
};

TEST_F(Shooting, AMirroredGunShootsItsBulletsToTheLeftFromItsMuzzle) {
    auto& gun = Weapon<HorizontalBasicWeapon>();
    gun.m_bulletPfb = "TestBullet";
    gun.m_velocity = 8.0f;
    engine::GameObject& muzzle = engine::GameObject::Create("Muzzle", &gun.transform());
    muzzle.transform().setLocalPosition({0.5f, 0.1f, 0.0f});
    gun.m_gun = muzzle.transform();
    gun.transform().setLocalScale({-1.0f, 1.0f, 1.0f});
    gun.ServerFire();
    const std::vector<engine::GameObject*> bullets = Made("TestBullet");
    ASSERT_EQ(bullets.size(), 1u);
    // The muzzle is 0.5 to the right in the gun's own space, and the mirrored scale turns that
    // into 0.5 * -1 = -0.5. The velocity of 8 becomes -8 in the same way.
    EXPECT_NEAR(bullets[0]->transform().position().x, -0.5f, 1e-4f);
    EXPECT_EQ(bullets[0]->GetComponent<engine::Rigidbody2D>()->velocity(), engine::Vector2(-8.0f, 0.0f));
    EXPECT_NE(bullets[0]->GetComponent<engine::NetworkIdentity>()->netId(), 0u) << "spawned on every peer";
}

TEST_F(Shooting, TheLeapReplacesTheBodysVelocityMirroredByFacing) {
    auto& leap = Weapon<ImpulseWeapon>();
    leap.m_impulse = {3.0f, 7.0f};
    leap.transform().setLocalScale({-1.0f, 1.0f, 1.0f});
    // Chosen so that replacing and adding give different results: added to this, the mirrored leap
    // would give (2, 5) instead of (-3, 7).
    leap.GetComponent<engine::Rigidbody2D>()->setVelocity({5.0f, -2.0f});
    leap.ServerFire();
    EXPECT_EQ(leap.GetComponent<engine::Rigidbody2D>()->velocity(), engine::Vector2(-3.0f, 7.0f));
}

TEST_F(Shooting, ASalvoOfThreeMakesThreeWeaponsAndEachFiresOnce) {
    // The count is global and outlives a test, so it is cleared first.
    g_copiesFired = 0;
    auto& salvo = Weapon<MultiLaserWeapon>();
    salvo.m_weaponPfb = "TestCopy";
    salvo.m_count = 3;
    salvo.ServerFire();
    // 80 frames, 1.6 s, leave time for the whole salvo, and a copy that fired twice would raise
    // the count above three.
    stage.RunFrames(80);
    EXPECT_EQ(Made("TestCopy").size(), 3u);
    EXPECT_EQ(g_copiesFired, 3);
}

TEST_F(Shooting, ALauncherAimsItsMissileAtTheDetectedTargetOrLaunchesItWithout) {
    engine::GameObject& player = stage.Target("Player", {3.0f, 0.0f});
    engine::GameObject& object = EnemyStage::Body("Launcher", {});
    object.GetComponent<engine::Rigidbody2D>()->setGravityScale(0.0f);
    auto& eye = object.AddComponent<CircleDetector>();
    eye.m_radius = 5.0f;
    eye.m_targetMask = 1 << TARGET_LAYER;
    eye.m_tickRate = 1;
    auto& launcher = object.AddComponent<MissileWeapon>();
    launcher.m_missilePfb = "TestMissile";
    // The second launch follows three frames after the first, which a reload would not allow.
    launcher.m_reloadTime = 0.0f;
    // Blind before activation, so the first launch has no target although the player is 3 units
    // away, inside the radius of 5.
    eye.m_targetMask = 0;
    stage.Activate(object);

    launcher.ServerFire();
    ASSERT_EQ(Made("TestMissile").size(), 1u);
    EXPECT_EQ(Made("TestMissile")[0]->GetComponent<HomingMissile>()->Target(), nullptr) << "nothing seen";

    eye.m_targetMask = 1 << TARGET_LAYER;
    // The detector needs frames to notice the player after its mask is restored.
    stage.RunFrames(3);
    launcher.ServerFire();
    ASSERT_EQ(Made("TestMissile").size(), 2u);
    EXPECT_EQ(Made("TestMissile")[1]->GetComponent<HomingMissile>()->Target(), &player.transform());
}

// A vertical pair: emitters at the foot and 3 units up, a hidden beam with a trigger that hurts, and
// the sparks of its ends; a target hangs across the beam's line.
TEST_F(Shooting, ALaserPairDrawsItsBeamBetweenItsEmittersHurtsOnceGoesOutAndIsRemoved) {
    engine::GameObject& target = stage.Target("Player", {0.0f, 1.5f});
    engine::GameObject& object = engine::GameObject::Create("Pair");
    object.SetActive(false);
    object.transform().setPosition({0.0f, 0.0f});
    object.AddComponent<engine::NetworkIdentity>();
    // Adds a named child at a local position and returns its transform for the pair's fields. The
    // pair stands at the origin, so local and world positions agree at this point.
    const auto part = [&object](const char* name, engine::Vector2 at) -> engine::Transform& {
        engine::GameObject& child = engine::GameObject::Create(name, &object.transform());
        child.transform().setLocalPosition(at);
        return child.transform();
    };
    engine::Transform& endA = part("End A", {0.0f, 0.0f});
    engine::Transform& endB = part("End B", {0.0f, 3.0f});
    engine::Transform& beam = part("Beam", {});
    auto& line = beam.gameObject().AddComponent<engine::LineRenderer>();
    auto& edge = beam.gameObject().AddComponent<engine::EdgeCollider2D>();
    // The edge is a trigger and the dealer is told to react to triggers, so the beam hurts what it
    // overlaps without pushing it.
    edge.setIsTrigger(true);
    auto& dealer = beam.gameObject().AddComponent<DamageDealer>();
    dealer.m_reactToTrigger = true;
    auto& pair = object.AddComponent<LaserPairWeapon>();
    // Takes the random part out of the arm delay, so the frame counts below match the same moments
    // in each run.
    pair.m_activationOffset = {0.0f, 0.0f};
    pair.m_laserBody = line;
    pair.m_edgeCollider2D = edge;
    pair.m_endA = endA;
    pair.m_endB = endB;
    pair.m_endAParticle = part("Spark A", {});
    pair.m_endBParticle = part("Spark B", {});
    stage.Activate(object);
    // Taken now because the object is gone at the end, when looking up the id is the way to tell
    // without touching it.
    const std::uint32_t netId = NetworkExtensions::GetNetId(&pair);
    EXPECT_FALSE(beam.gameObject().activeSelf()) << "hidden until it fires";

    pair.ServerFire();
    stage.RunFrames(3);
    EXPECT_TRUE(beam.gameObject().activeSelf());
    EXPECT_EQ(line.positions(), (std::vector<engine::Vector3>{{0.0f, 0.0f, 0.0f}, {0.0f, 3.0f, 0.0f}}));
    // The emitters at y = 0 and y = 3 put the middle at 1.5, and measured from there the ends are
    // 0 - 1.5 = -1.5 and 3 - 1.5 = 1.5. The line above holds world positions instead.
    EXPECT_EQ(edge.points(), (std::vector<engine::Vector2>{{0.0f, -1.5f}, {0.0f, 1.5f}}))
        << "in the beam's own space, the beam at the middle";
    EXPECT_NEAR(pair.m_endBParticle->position().y, 3.0f, 1e-4f);
    EXPECT_FALSE(endA.gameObject().activeSelf()) << "the emitters go out as it lights";
    EXPECT_TRUE(pair.m_endAParticle->gameObject().activeSelf());

    stage.RunFrames(50); // 1.06 s after the shot
    EXPECT_FALSE(beam.gameObject().activeSelf()) << "on for its connection time";
    EXPECT_TRUE(pair.m_endAParticle->gameObject().activeSelf());
    stage.RunFrames(45); // 1.96 s
    EXPECT_TRUE(pair.m_endAParticle->gameObject().activeSelf()) << "the sparks die down for a second more";
    // One point of 5 is gone although the target hung in the beam for its whole time, so lasting
    // contact is not charged again.
    EXPECT_EQ(target.GetComponent<Health>()->Value(), 4) << "the target in the beam was hurt once";
    // This makes 108 frames, 2.16 s: the beam's second and the sparks' second are both over.
    stage.RunFrames(10);
    EXPECT_EQ(engine::NetworkServer::Get().FindSpawned(netId), nullptr) << "removed on every peer";
}

} // namespace
