#include "EnemyStage.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "game/enemies/weapons/FireOnDie.hpp"

#include <gtest/gtest.h>

namespace {

class WeaponCycle : public ::testing::Test {
protected:
    WeaponCycle() {
        engine::GameObject& object = engine::GameObject::Create("Gun");
        object.AddComponent<engine::NetworkIdentity>();
        weapon = &object.AddComponent<CountingWeapon>();
        m_listening.push_back(weapon->Activated.Add([this] { ++activated; }));
        m_listening.push_back(weapon->Ready.Add([this] { ++ready; }));
        stage.Spawn(object);
    }

    EnemyStage stage;
    CountingWeapon* weapon = nullptr;
    int activated = 0;
    int ready = 0;

private:
    std::vector<engine::Subscription> m_listening;
};

TEST_F(WeaponCycle, ARequestShootsAtOnceTellsTheClientsAndIsReadyASecondLaterDroppingRequestsMeanwhile) {
    weapon->ServerFire();
    EXPECT_EQ(weapon->shots, 1) << "no arm delay: the shot is taken within the request";
    EXPECT_FALSE(weapon->IsReady());
    stage.RunFrames(2);
    EXPECT_EQ(activated, 1);
    weapon->ServerFire();
    stage.RunFrames(44); // 0.92 s after the shot
    EXPECT_EQ(weapon->shots, 1) << "a request while reloading is dropped, not queued";
    EXPECT_EQ(ready, 0);
    stage.RunFrames(8);
    EXPECT_TRUE(weapon->IsReady());
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(activated, 1);
}

TEST_F(WeaponCycle, AResetWhileArmingCancelsTheShotAndMakesTheWeaponReadyWithoutTellingAnyone) {
    weapon->m_activationDelay = 0.5f;
    weapon->ServerFire();
    stage.RunFrames(10);
    weapon->ServerReset();
    EXPECT_TRUE(weapon->IsReady());
    stage.RunFrames(100);
    EXPECT_EQ(weapon->shots, 0);
    EXPECT_EQ(activated, 0);
    EXPECT_EQ(ready, 0);
}

TEST_F(WeaponCycle, WhereNoServerRunsARequestOnlyWarns) {
    engine::NetworkServer::Get().Shutdown();
    const engine::CaptureLogSink::Scope log;
    weapon->ServerFire();
    EXPECT_EQ(weapon->shots, 0);
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Warning,
                      "[Server] function 'System.Void WeaponBase::ServerFire()' called when server was "
                      "not active"));
}

TEST(FireOnDie, AnObjectFiresItsWeaponWhenItsHealthDies) {
    EnemyStage stage;
    engine::GameObject& object = engine::GameObject::Create("Turret");
    object.SetActive(false);
    object.AddComponent<engine::NetworkIdentity>();
    object.AddComponent<Health>().m_maxValue = 2;
    auto& weapon = object.AddComponent<CountingWeapon>();
    object.AddComponent<FireOnDie>();
    object.SetActive(true);
    stage.Spawn(object);
    object.GetComponent<Health>()->ApplyDamage(1, DamageType::Kinetic);
    stage.RunFrames(3);
    EXPECT_EQ(weapon.shots, 0);
    object.GetComponent<Health>()->ApplyDamage(1, DamageType::Kinetic);
    stage.RunFrames(3);
    EXPECT_EQ(weapon.shots, 1);
}

} // namespace
