/*
 * Checks when an enemy behaviour decides, how it finds the components beside it, and what it does
 * when one it needs is absent. A behaviour that merely records frame numbers shows the rhythm;
 * four real behaviours are then each built one piece short and run beside a target. Bodies come
 * from EnemyStage inactive, receive their components and are activated last, so that a behaviour
 * starts on a finished object.
 */
#include "game/enemies/ais/AIBase.hpp"

#include "EnemyStage.hpp"

#include "engine/core/CaptureLogSink.hpp"
#include "game/enemies/ais/ActiveTurretAI.hpp"
#include "game/enemies/ais/FrogAI.hpp"
#include "game/enemies/ais/RunAI.hpp"
#include "game/enemies/ais/TurretAI.hpp"
#include "game/enemies/checkers/ForwardChecker.hpp"
#include "game/enemies/checkers/HorizontalChecker.hpp"
#include "game/enemies/detectors/CircleDetector.hpp"
#include "game/enemies/movements/BasicMovement.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace {

// Counts its decision steps.
class CountingAI final : public AIBase {
public:
    std::vector<long long> steps;

protected:
    // Replaces the decision with a record of its frame number, so the gaps between entries are the
    // intervals between decisions.
    void AIIteration() override { steps.push_back(engine::Time::frameCount()); }
    std::string_view StateName() const override { return "counting"; }
};

TEST(AIBase, DecidesInTheFifthFrameAfterItIsMadeAndEveryFifthFrameThenAndFindsItsCompanions) {
    EnemyStage stage;
    engine::GameObject& object = EnemyStage::Body("Enemy", {0.0f, 5.0f});
    CountingWeapon& weapon = object.AddComponent<CountingWeapon>();
    auto& movement = object.AddComponent<BasicMovement>();
    auto& ground = object.AddComponent<HorizontalChecker>();
    auto& ai = object.AddComponent<CountingAI>();
    object.SetActive(true);
    // Taken right after activation with no frame run in between, so it is the frame from which 5,
    // 10 and 15 are counted.
    const long long made = engine::Time::frameCount();
    // Sixteen frames reach the third decision, at 15, and stop short of a fourth at 20.
    stage.RunFrames(16);
    ASSERT_EQ(ai.steps.size(), 3u);
    EXPECT_EQ(ai.steps[0] - made, 5);
    EXPECT_EQ(ai.steps[1] - made, 10);
    EXPECT_EQ(ai.steps[2] - made, 15);
    EXPECT_EQ(ai.Weapon(), &weapon);
    EXPECT_EQ(ai.Movement(), &movement);
    EXPECT_EQ(ai.HorizontalChecker(), &ground);
    // Nothing added these three to the body, and a lookup that finds nothing reads as null.
    EXPECT_EQ(ai.Detector(), nullptr);
    EXPECT_EQ(ai.ForwardChecker(), nullptr);
    EXPECT_EQ(ai.Signal(), nullptr);

    const engine::Vector3 scale = object.transform().localScale();
    ai.Flip();
    EXPECT_EQ(object.transform().localScale().x, -scale.x);
    ai.Flip();
    EXPECT_EQ(object.transform().localScale(), scale);
}

// An enemy whose template lacks what its behaviour needs reports the missing piece once, when it is
// made, and then decides nothing: it neither walks nor fires, however long it stands in view.
TEST(AIBase, ABehaviourMissingACompanionItNeedsLogsTheErrorOnceAndStaysInert) {
    struct Case {
        const char* what;
        // Adds the pieces the case does have and returns the behaviour as its base type, so that
        // one loop can run all four.
        std::function<AIBase&(engine::GameObject&)> build;
        const char* missing;
    };
    const Case cases[] = {
        {"a frog without its wall sensor",
         [](engine::GameObject& o) -> AIBase& {
             o.AddComponent<CircleDetector>();
             o.AddComponent<BasicMovement>();
             o.AddComponent<CountingWeapon>();
             o.AddComponent<HorizontalChecker>();
             return o.AddComponent<FrogAI>();
         },
         "ForwardChecker"},
        {"a runner without a detector",
         [](engine::GameObject& o) -> AIBase& {
             o.AddComponent<BasicMovement>();
             o.AddComponent<ForwardChecker>();
             return o.AddComponent<RunAI>();
         },
         "DetectorBase"},
        {"a turret without a weapon",
         [](engine::GameObject& o) -> AIBase& {
             o.AddComponent<CircleDetector>();
             return o.AddComponent<TurretAI>();
         },
         "WeaponBase"},
        {"a turning turret without its gun",
         [](engine::GameObject& o) -> AIBase& {
             o.AddComponent<CircleDetector>();
             o.AddComponent<CountingWeapon>();
             return o.AddComponent<ActiveTurretAI>();
         },
         "engine::Transform"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyStage stage;
        stage.Target("Player", {1.0f, 0.0f});
        // Opened before the behaviour is built, so that an error logged while it is being added is
        // caught too. Each round has its own capture, which keeps the count per case.
        const engine::CaptureLogSink::Scope log;
        engine::GameObject& object = EnemyStage::Body("Enemy", {0.0f, 0.0f});
        // Gravity would give the body a speed of its own and break the exact comparison with zero
        // at the end.
        object.GetComponent<engine::Rigidbody2D>()->setGravityScale(0.0f);
        if (auto* const detector = object.GetComponent<CircleDetector>()) {
            detector->m_radius = 3.0f;
            detector->m_targetMask = 1 << TARGET_LAYER;
        }
        AIBase& ai = c.build(object);
        stage.Activate(object);
        // Sixty frames are twelve decision intervals of five, so an error repeated at each
        // decision would show in the count.
        stage.RunFrames(60);
        // Counts by the beginning the messages share, so a complaint about a second type would
        // also push the count past 1. The next check then pins down the type.
        EXPECT_EQ(log->Count(engine::LogLevel::Error, "Ожидается компонент типа "), 1);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error,
                                  std::string("Ожидается компонент типа ") + c.missing + ", но он отсутствует"));
        EXPECT_TRUE(ai.IsInert());
        nlohmann::json described;
        ai.Describe(described);
        EXPECT_EQ(described["state"], "inert");
        // Only the frog and the turning turret are given a weapon; the other two cases have no
        // shots to count.
        if (const auto* const weapon = object.GetComponent<CountingWeapon>()) {
            EXPECT_EQ(weapon->shots, 0);
        }
        EXPECT_EQ(object.GetComponent<engine::Rigidbody2D>()->velocity(), engine::Vector2());
    }
}

} // namespace
