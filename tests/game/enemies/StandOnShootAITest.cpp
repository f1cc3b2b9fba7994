#include "game/enemies/ais/StandOnShootAI.hpp"

#include "EnemyStage.hpp"

#include <gtest/gtest.h>

namespace {

// A hover shooter walking on a long floor with a target in view from the start; the test follows
// its prepare sequence frame by frame from the moment it locks.
class StandingOn : public ::testing::Test {
protected:
    StandingOn() {
        EnemyStage::Wall({-30.0f, -1.0f}, {30.0f, -0.25f});
        stage.Target("Player", {1.0f, 1.5f});
        object = &EnemyStage::Walker("Shooter", {0.0f, 0.0f}, 1.0f);
        weapon = object->GetComponent<CountingWeapon>();
        shooter = &object->AddComponent<StandOnShootAI>();
        stage.Activate(*object);
        for (int frame = 0; frame < 10 && !shooter->IsLocked(); ++frame) {
            stage.RunFrame();
        }
    }

    EnemyStage stage;
    engine::GameObject* object = nullptr;
    CountingWeapon* weapon = nullptr;
    StandOnShootAI* shooter = nullptr;
};

TEST_F(StandingOn, StopsWaitsHalfASecondFiresWaitsHalfASecondAndResumes) {
    ASSERT_TRUE(shooter->IsLocked()) << "it locks at its first decision with the target in view";
    EXPECT_FALSE(shooter->Movement()->IsMoving());
    stage.RunFrames(23); // 0.46 s
    EXPECT_EQ(weapon->shots, 0);
    stage.RunFrames(4); // 0.54 s
    EXPECT_EQ(weapon->shots, 1);
    EXPECT_TRUE(shooter->IsLocked());
    stage.RunFrames(26); // 1.06 s
    EXPECT_FALSE(shooter->IsLocked());
    EXPECT_TRUE(shooter->Movement()->IsMoving());
}

TEST_F(StandingOn, LosingTheTargetBeforeTheShotResumesAtOnceWithoutIt) {
    ASSERT_TRUE(shooter->IsLocked());
    stage.RunFrames(10);
    object->GetComponent<CircleDetector>()->m_targetMask = 0;
    stage.RunFrames(2);
    EXPECT_FALSE(shooter->IsLocked());
    EXPECT_TRUE(shooter->Movement()->IsMoving());
    stage.RunFrames(40);
    EXPECT_EQ(weapon->shots, 0);
}

} // namespace
