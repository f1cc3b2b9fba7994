/*
 * Checks when a runner charges and when it goes back to walking. The tests switch its eye on and
 * off, run a few frames and read its speed, its shots and its facing.
 */
#include "game/enemies/ais/RunAI.hpp"

#include "EnemyStage.hpp"

#include <gtest/gtest.h>

namespace {

// A runner on a long floor; a target hanging ahead can be shown to its eye and hidden by changing
// the layers the eye looks at.
class Running : public ::testing::Test {
protected:
    Running() {
        EnemyStage::Wall({-30.0f, -1.0f}, {30.0f, -0.25f});
        stage.Target("Player", {2.0f, 1.5f});
        object = &EnemyStage::Walker("Runner", {0.0f, 0.0f}, 0.0f);
        eye = object->GetComponent<CircleDetector>();
        // Blind before activation, so the runner starts out on patrol although the target is
        // already in place.
        eye->m_targetMask = 0;
        runner = &object->AddComponent<RunAI>();
        stage.Activate(*object);
    }

    float Speed() const { return runner->Movement()->m_speed; }
    void Show(bool shown) { eye->m_targetMask = shown ? 1 << TARGET_LAYER : 0; }

    EnemyStage stage;
    engine::GameObject* object = nullptr;
    CircleDetector* eye = nullptr;
    RunAI* runner = nullptr;
};

TEST_F(Running, ChargesWhenItSeesATargetAndChargesOnForItsInertiaTimeAfterLosingIt) {
    EXPECT_EQ(Speed(), 3.0f) << "it patrols at its walking speed";
    Show(true);
    stage.RunFrames(2);
    EXPECT_EQ(Speed(), 6.0f);
    EXPECT_EQ(object->GetComponent<CountingWeapon>()->shots, 1) << "it fires as it charges";
    Show(false);
    stage.RunFrames(2);
    // By the check below 47 frames, 0.94 s, have passed since the target was hidden and the charge
    // still holds; ten more make 1.14 s and it is over.
    stage.RunFrames(45); // 0.9 s after the loss
    EXPECT_EQ(Speed(), 6.0f);
    stage.RunFrames(10);
    EXPECT_EQ(Speed(), 3.0f);
    EXPECT_GT(object->transform().localScale().x, 0.0f) << "it never turned";
}

TEST_F(Running, AWallDuringTheChargeMakesItWalkAndTurnAtOnce) {
    Show(true);
    stage.RunFrames(2);
    ASSERT_EQ(Speed(), 6.0f);
    // The wall is raised half a unit ahead of the runner's middle, close enough to be met within
    // the two frames that follow.
    const float front = object->transform().position().x + 0.5f;
    EnemyStage::Wall({front, -1.0f}, {front + 0.5f, 1.0f});
    stage.RunFrames(2);
    EXPECT_EQ(Speed(), 3.0f);
    EXPECT_LT(object->transform().localScale().x, 0.0f);
}

} // namespace
