/*
 * Checks the cycle that weapons share: request, arm delay, shot, reload and ready again. A
 * counting weapon stands in for a real one, and the fixture records what it announces along the
 * way. The tests request shots, reset the weapon at chosen moments and run frames, then compare
 * shots with announcements. One test shuts the network down to see calls refused, and the last
 * fires a weapon through its object's death.
 */
#include "EnemyStage.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/TypeName.hpp"
#include "engine/net/NetReader.hpp"
#include "engine/net/NetWriter.hpp"
#include "engine/net/RemoteCallRegistry.hpp"
#include "game/enemies/weapons/FireOnDie.hpp"

#include <gtest/gtest.h>

namespace {

class WeaponCycle : public ::testing::Test {
protected:
    WeaponCycle() {
        engine::GameObject& object = engine::GameObject::Create("Gun");
        object.AddComponent<engine::NetworkIdentity>();
        weapon = &object.AddComponent<CountingWeapon>();
        // The handlers are connected before the object is spawned, so announcements from the spawn
        // onwards are counted.
        m_listening.push_back(weapon->Activated.Add([this] { ++activated; }));
        m_listening.push_back(weapon->Ready.Add([this] { ++ready; }));
        m_listening.push_back(weapon->Arming.Add([this](float seconds) { arming.push_back(seconds); }));
        stage.Spawn(object);
    }

    EnemyStage stage;
    CountingWeapon* weapon = nullptr;
    int activated = 0;
    int ready = 0;
    std::vector<float> arming;

private:
    // Keeps the handlers connected for the whole test. As the last member it is destroyed first,
    // before the counters and the list that the handlers write to.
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
    // 54 frames, 1.08 s, have now passed since the shot, just over the 1 s reload.
    stage.RunFrames(8);
    EXPECT_TRUE(weapon->IsReady());
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(activated, 1);
}

TEST_F(WeaponCycle, AResetWhileArmingCancelsTheShotAndMakesTheWeaponReadyWithoutTellingAnyone) {
    weapon->m_activationDelay = 0.5f;
    weapon->ServerFire();
    stage.RunFrames(10);
    // Comparing the whole list checks both the announced length and that it was announced once.
    EXPECT_EQ(arming, std::vector<float>{0.5f}) << "every client is told the wind-up has begun";
    weapon->ServerReset();
    EXPECT_TRUE(weapon->IsReady());
    // 100 frames are 2 s, longer than the 0.5 s delay and the 1 s reload together, so a shot or a
    // ready notice that outlived the reset would show up.
    stage.RunFrames(100);
    EXPECT_EQ(weapon->shots, 0);
    EXPECT_EQ(activated, 0);
    EXPECT_EQ(ready, 0);
}

TEST_F(WeaponCycle, NoShotWaitsForNoArmDelayAndNoWindUpIsAnnounced) {
    weapon->ServerFire();
    stage.RunFrames(3);
    EXPECT_TRUE(arming.empty());
}

// A client's peer: the weapon's server-only operations refuse with the server-only warning, and its
// calls to the clients arriving where no client runs are dropped with the wrong-side error.
TEST_F(WeaponCycle, WhereNoServerRunsTheServerCallsOnlyWarnAndTheClientCallsAreRefused) {
    engine::NetworkClient::Get().Disconnect();
    engine::NetworkServer::Get().Shutdown();
    // Capturing starts after the shutdown, so the log holds what the refused calls report and not
    // the messages of the shutdown itself.
    const engine::CaptureLogSink::Scope log;
    weapon->ServerFire();
    weapon->ServerReset();
    EXPECT_EQ(weapon->shots, 0);
    for (const char* signature : {"System.Void WeaponBase::ServerFire()", "System.Void WeaponBase::ServerReset()"}) {
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, std::string("[Server] function '") + signature +
                                                                 "' called when server was not active"))
            << signature;
    }
    for (const char* call : {"RpcArming", "RpcActivated", "RpcReady"}) {
        // The calls are looked up under WeaponBase, the class that declares them, although the
        // weapon is a CountingWeapon.
        const engine::RemoteCallInfo* const info =
            engine::RemoteCallRegistry::Find(engine::RemoteCallRegistry::HashOf(engine::TypeName<WeaponBase>(), call));
        ASSERT_NE(info, nullptr) << call;
        engine::NetWriter arguments;
        // RpcArming carries the wind-up's length as a float; the other two are given an empty
        // buffer.
        if (std::string_view(call) == "RpcArming") {
            arguments.WriteFloat(0.5f);
        }
        engine::NetReader reader(arguments.bytes());
        // Handed straight to the weapon, since no connection is left to deliver it.
        weapon->InvokeRpc(*info, reader, 0.0);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, std::string("RPC ") + call + " called on server."));
    }
    EXPECT_EQ(activated + ready, 0);
    EXPECT_TRUE(arming.empty());
}

TEST(FireOnDie, AnObjectFiresItsWeaponWhenItsHealthDies) {
    EnemyStage stage;
    engine::GameObject& object = engine::GameObject::Create("Turret");
    object.SetActive(false);
    object.AddComponent<engine::NetworkIdentity>();
    // With 2 health the first hit leaves 1 and must not fire the weapon; the second brings it to 0
    // and must.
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
