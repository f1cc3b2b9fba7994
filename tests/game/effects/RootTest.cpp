/*
 * Checks the shared root object that effects and bullets can hang under and that runs routines for
 * code with no object of its own. Its accessors find or make one root on demand, and the tests
 * follow it through reuse, adoption of one placed in the scene, destruction and a scene change. At
 * each stage they count the Root components, so a duplicate shows up.
 */
#include "EffectsFixture.hpp"

#include "game/effects/Root.hpp"

namespace {

using RootTest = EffectsFixture;

TEST_F(RootTest, IsMadeOnFirstUseAndUsedAgainAfterwards) {
    engine::Transform& root = Root::Transform();
    EXPECT_EQ(root.gameObject().name(), "Root");
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_EQ(&Root::Transform(), &root);
    Frames(1);
    EXPECT_EQ(Root::Instance(), root.GetComponent<Root>());
    EXPECT_EQ(engine::FindObjectsOfType<Root>().size(), 1u);
}

TEST_F(RootTest, AdoptsARootAlreadyInTheScene) {
    Root& placed = engine::GameObject::Create("Effects").AddComponent<Root>();
    EXPECT_EQ(Root::Instance(), &placed);
    EXPECT_EQ(Root::Transform().gameObject().name(), "Effects");
}

TEST_F(RootTest, ADestroyedRootIsMadeAgainOnTheNextUse) {
    engine::Transform& first = Root::Transform();
    engine::GameObject::Create("Bullet", &first);
    // The root takes its child along. The frame that follows completes the removal before the next
    // use asks for a new root, which starts with no children.
    engine::Destroy(first.gameObject());
    Frames(1);
    Root* second = Root::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->transform().childCount(), 0);
    EXPECT_EQ(engine::FindObjectsOfType<Root>().size(), 1u);
}

TEST_F(RootTest, GoesWithItsSceneAndIsMadeAgainInTheNextOne) {
    engine::SceneManager::Register("RootTest Level", [](engine::Scene&) {});
    // A Ref turns false once its object is gone, so it can be tested after the scene change, where
    // a plain reference would dangle.
    const engine::Ref<engine::GameObject> first = Root::Transform().gameObject();
    m_engine.scenes().LoadScene("RootTest Level");
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(engine::FindObjectsOfType<Root>().size(), 0u);
    EXPECT_EQ(Root::Transform().gameObject().scene().name(), "RootTest Level");
}

// Counts before it waits and never ends by itself. The counter is held by reference, so it has to
// outlive the routine; the test stops the routine before its local goes away.
engine::Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await engine::NextFrame{};
    }
}

TEST_F(RootTest, RunsAndStopsRoutinesForCodeWithoutAnObject) {
    int frames = 0;
    EXPECT_TRUE(Root::StartRoutineOnRoot("Count", CountFrames(frames)));
    Frames(3);
    Root::StopRoutineOnRoot("Count");
    const int counted = frames;
    // Only a lower bound, so the test does not depend on whether starting the routine already
    // counts once.
    EXPECT_GE(counted, 3);
    Frames(3);
    EXPECT_EQ(frames, counted);
}

} // namespace
