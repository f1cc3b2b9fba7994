/*
 * Follows damage requests through a host: ApplyDamage sends one, the server subtracts it, and the
 * answers come back as the DamageApplied and Died events that seen collects in order. Because of
 * that round trip the value is checked after frames have been run, while a reset shows at once.
 * The cases cover zero and below, negative damage, removal on death and requests the server has to
 * refuse.
 */
#include "game/world/health/Health.hpp"

#include "tests/support/HostStage.hpp"

#include "engine/core/CaptureLogSink.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::LogLevel;

// A host with a spawned object of health 3 whose client-side events are written down in order.
class HealthFixture : public ::testing::Test {
protected:
    HealthFixture() {
        stage.StartHost();
        health = &Make("Target", 3, false);
    }

    Health& Make(const char* name, int maxValue, bool destroyOnDie) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.AddComponent<engine::NetworkIdentity>();
        Health& made = object.AddComponent<Health>();
        made.m_maxValue = maxValue;
        made.m_destroyOnDie = destroyOnDie;
        // Listening starts before the spawn. The lambdas keep only the pointer name, so it must
        // outlive the fixture's events, as the string literals used here do.
        m_listening.push_back(
            made.DamageApplied.Add([this, name] { seen.push_back(std::string(name) + " hit"); }));
        m_listening.push_back(made.Died.Add([this, name] { seen.push_back(std::string(name) + " died"); }));
        stage.Spawn(object);
        return made;
    }
    // Sends the request and lets it reach the server and the answers come back.
    void Hit(Health& target, int damage, DamageType type = DamageType::Kinetic) {
        target.ApplyDamage(damage, type);
        stage.RunFrames(3);
    }

    HostStage stage;
    Health* health = nullptr;
    std::vector<std::string> seen;

private:
    std::vector<engine::Subscription> m_listening;
};

TEST_F(HealthFixture, AHitThatLeavesExactlyZeroKillsAndEveryLaterHitAnnouncesTheDeathAgain) {
    EXPECT_EQ(health->Value(), 3) << "the starting value";
    Hit(*health, 1);
    EXPECT_EQ(health->Value(), 2);
    EXPECT_FALSE(health->IsDead());
    // 3 - 1 - 2 is exactly 0, the edge where death begins.
    Hit(*health, 2);
    EXPECT_EQ(health->Value(), 0);
    EXPECT_TRUE(health->IsDead());
    EXPECT_EQ(seen, (std::vector<std::string>{"Target hit", "Target hit", "Target died"}));
    // Two more hits take 0 to -2 and each announces the death again, which makes three in all.
    Hit(*health, 1);
    Hit(*health, 1);
    EXPECT_EQ(health->Value(), -2) << "not clamped";
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "Target died"), 3);
    health->ResetHealth();
    EXPECT_EQ(health->Value(), 3);
}

TEST_F(HealthFixture, EveryKindOfDamageSubtractsAlikeAndANegativeOneRaisesThePastTheMaximum) {
    for (const DamageType type : {DamageType::Kinetic, DamageType::Energy, DamageType::Explosive}) {
        health->ResetHealth();
        Hit(*health, 2, type);
        EXPECT_EQ(health->Value(), 1) << static_cast<int>(type);
    }
    health->ResetHealth();
    // Subtracting -5 from 3 gives 8, well over the maximum of 3.
    Hit(*health, -5);
    EXPECT_EQ(health->Value(), 8);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "Target died"), 0);
}

TEST_F(HealthFixture, AHealthThatRemovesItsObjectHidesItAtOnceAndRemovesItATenthOfASecondLater) {
    Health& crate = Make("Crate", 1, true);
    const engine::Ref<engine::GameObject> object(crate.gameObject());
    crate.ApplyDamage(1, DamageType::Kinetic);
    // Sent before any frame runs, so both requests are under way when the first one kills.
    crate.ApplyDamage(1, DamageType::Kinetic);
    stage.RunFrames(2);
    EXPECT_FALSE(object->activeSelf()) << "hidden when the server decided the death";
    EXPECT_TRUE(object);
    stage.RunFrames(6);
    EXPECT_FALSE(object) << "removed everywhere, once, though asked twice";
}

TEST_F(HealthFixture, RequestsFromAConnectionThatIsNotReadyOrForAnUnknownObjectAreDroppedWithAnError) {
    const engine::CaptureLogSink::Scope log;
    // The connection stays unready until the frames inside Hit have passed, so the request is
    // handled in that state.
    HostStage::LocalConnection().setReady(false);
    Hit(*health, 1);
    HostStage::LocalConnection().setReady(true);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Command CmdApplyDamage dropped from connection"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "the connection is not ready"));

    Health& gone = Make("Gone", 3, false);
    gone.ApplyDamage(1, DamageType::Kinetic);
    // Destroyed between the sending and the first frame, so the request arrives for an id the
    // server no longer knows.
    engine::NetworkServer::Get().Destroy(gone.gameObject());
    stage.RunFrames(3);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "unknown object id"));
    EXPECT_EQ(health->Value(), 3);
    EXPECT_TRUE(seen.empty());
    Hit(*health, 1);
    EXPECT_EQ(health->Value(), 2) << "the host goes on serving";
}

} // namespace
