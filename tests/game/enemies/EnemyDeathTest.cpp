#include "game/enemies/EnemyDeath.hpp"

#include "EnemyStage.hpp"

#include "engine/core/EventRecorder.hpp"
#include "game/world/health/Health.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Every later request that leaves the health at zero or below announces the death again; only the
// first is counted, on the bus (the level summary counts enemies by it) and in the event log.
TEST(EnemyDeath, TheFirstDeathOnAClientIsCountedOnceHoweverOftenTheHealthDiesAgain) {
    EnemyStage stage;
    engine::GameObject& enemy = EnemyStage::Body("Enemy", {0.0f, 0.0f});
    enemy.GetComponent<engine::Rigidbody2D>()->setGravityScale(0.0f);
    Health& health = enemy.AddComponent<Health>();
    health.m_maxValue = 2;
    const EnemyDeath& death = enemy.AddComponent<EnemyDeath>();
    stage.Activate(enemy);
    std::vector<std::string> seen;
    const engine::Subscription listening =
        engine::EventRecorder::recorded().Add([&](const nlohmann::json& e) {
            if (e["type"] == "bus" || (e["type"] == "enemy" && e["event"] == "died")) {
                seen.push_back(e["type"].get<std::string>() + " " + e["event"].get<std::string>());
            }
        });

    health.ApplyDamage(1, DamageType::Kinetic);
    stage.RunFrames(2);
    EXPECT_FALSE(death.IsCounted()) << "hurt, not dead";
    for (int blow = 0; blow < 3; ++blow) {
        health.ApplyDamage(1, DamageType::Kinetic);
        stage.RunFrames(2);
    }

    EXPECT_TRUE(death.IsCounted());
    EXPECT_EQ(seen, (std::vector<std::string>{"enemy died", "bus ClientOnEnemyDied"}));
}
