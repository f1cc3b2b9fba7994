#include "game/enemies/ais/FrogAI.hpp"

#include "EnemyStage.hpp"

#include <gtest/gtest.h>

namespace {

// A frog of the walking body whose probes look at the wall layer: the drop probe 0.6 ahead of its
// middle reaches 1 unit down.
FrogAI& Frog(engine::GameObject& object) {
    auto& frog = object.AddComponent<FrogAI>();
    frog.m_fallOffset = {0.6f, -0.25f};
    frog.m_fallDistance = 1.0f;
    frog.m_layerMask = 1 << WALL_LAYER;
    return frog;
}

// The floor ends at x = 2 above a lower floor.
TEST(FrogAI, WalksOffAShallowLedgeAndTurnsAtADeepOne) {
    struct Case {
        const char* what;
        float lowerFloorTop;
        bool turns;
    };
    for (const Case c : {Case{"a quarter unit down", -0.5f, false}, Case{"3.5 units down", -3.75f, true}}) {
        SCOPED_TRACE(c.what);
        EnemyStage stage;
        EnemyStage::Wall({-10.0f, -1.0f}, {2.0f, -0.25f});
        EnemyStage::Wall({2.0f, c.lowerFloorTop - 0.25f}, {12.0f, c.lowerFloorTop});
        engine::GameObject& object = EnemyStage::Walker("Frog", {0.0f, 0.0f}, 2.0f);
        Frog(object);
        stage.Activate(object);
        stage.RunFrames(150);
        const float x = object.transform().position().x;
        if (c.turns) {
            EXPECT_LT(x, 1.6f);
            EXPECT_LT(object.transform().localScale().x, 0.0f);
        } else {
            EXPECT_GT(x, 3.0f);
            EXPECT_GT(object.transform().localScale().x, 0.0f);
        }
    }
}

// A standing frog facing a step one unit high and 1 unit ahead leaps over it (its leap is its
// weapon's shot) unless a ceiling lower than its headroom hangs above it.
TEST(FrogAI, LeapsAtAStepWithFreeHeadroomAndNotUnderALowCeiling) {
    for (const bool ceiling : {false, true}) {
        SCOPED_TRACE(ceiling ? "under a ceiling 1 unit up" : "in the open");
        EnemyStage stage;
        EnemyStage::Wall({-10.0f, -1.0f}, {10.0f, -0.25f});
        EnemyStage::Wall({1.0f, -0.25f}, {3.0f, 0.75f});
        if (ceiling) {
            EnemyStage::Wall({-2.0f, 1.0f}, {0.9f, 1.5f});
        }
        engine::GameObject& object = EnemyStage::Walker("Frog", {0.0f, 0.0f}, 0.0f);
        FrogAI& frog = Frog(object);
        frog.m_jumpForwardDistance = 1.2f;
        frog.m_jumpUppDistance = 1.5f;
        stage.Activate(object);
        stage.RunFrames(25);
        EXPECT_EQ(object.GetComponent<CountingWeapon>()->shots, ceiling ? 0 : 1);
    }
}

} // namespace
