/*
 * Checks the transform tree: how a child's world place follows from its parents, what reparenting
 * and reordering keep, how paths are searched, and how a change above reaches the objects below.
 * Each test builds a small hierarchy in its own engine and reads it back without running a frame,
 * so results must be up to date right after a setter returns.
 */
#include "engine/core/Engine.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class TransformTest : public ::testing::Test {
protected:
    HeadlessEngine m_engine;
};

// Compares x and y only; a difference in depth is not noticed.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(TransformTest, ChildWorldPositionFollowsParentRotationAndScale) {
    engine::Transform& parent = GameObject::Create("parent").transform();
    parent.setPosition({10, 0, 0});
    parent.setRotation(90);
    parent.setLocalScale({2, 2, 1});
    engine::Transform& child = GameObject::Create("child", &parent).transform();
    child.setLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then position: (1, 0) becomes (2, 0), a quarter turn makes
    // it (0, 2), and adding (10, 0) gives (10, 2). The inverse below undoes the steps and returns
    // (1, 0).
    ExpectNear(child.position(), {10, 2});
    EXPECT_NEAR(child.rotation(), 90, 1e-4f);
    ExpectNear(parent.InverseTransformPoint(child.position()), {1, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlaceUnlessAskedNotTo) {
    engine::Transform& a = GameObject::Create("a").transform();
    a.setPosition({5, 5, 0});
    engine::Transform& b = GameObject::Create("b").transform();
    b.setPosition({6, 7, 0});
    b.SetParent(&a);
    ExpectNear(b.position(), {6, 7});
    // To stay at (6, 7) under a parent at (5, 5), the local position becomes (1, 2).
    ExpectNear(b.localPosition(), {1, 2});
    // With false the local values are kept instead, so the former offset (1, 2) is now the world
    // position.
    b.SetParent(nullptr, false);
    ExpectNear(b.position(), {1, 2});
}

TEST_F(TransformTest, AChildMovedFirstKeepsItsSiblingsInOrderBehindIt) {
    engine::Transform& canvas = GameObject::Create("canvas").transform();
    engine::Transform& levels = GameObject::Create("levels", &canvas).transform();
    engine::Transform& pause = GameObject::Create("pause", &canvas).transform();
    engine::Transform& toast = GameObject::Create("toast", &canvas).transform();
    toast.SetAsFirstSibling();
    // The others move back by one and keep their order; swapping with the first child would give
    // toast, pause, levels.
    EXPECT_EQ(canvas.children(), (std::vector<engine::Transform*>{&toast, &levels, &pause}));
    // Repeating the move on the child already in front must neither drop it nor list it twice.
    toast.SetAsFirstSibling();
    EXPECT_EQ(canvas.childCount(), 3);
    canvas.SetAsFirstSibling(); // a root has no siblings to pass
    EXPECT_EQ(canvas.parent(), nullptr);
}

TEST_F(TransformTest, FindWalksNamedPathsAndRejectsCycles) {
    engine::Transform& root = GameObject::Create("root").transform();
    engine::Transform& arm = GameObject::Create("arm", &root).transform();
    engine::Transform& hand = GameObject::Create("hand", &arm).transform();
    EXPECT_EQ(root.Find("arm/hand"), &hand);
    EXPECT_EQ(root.Find("arm/foot"), nullptr);
    EXPECT_EQ(hand.path(), "root/arm/hand");
    // "hand" lies below "root", so this would close a loop and any walk up the parents would never
    // end. The call is refused and the root keeps no parent.
    root.SetParent(&hand);
    EXPECT_EQ(root.parent(), nullptr);
}

TEST_F(TransformTest, ChangeStampGrowsWhenAnAncestorMoves) {
    engine::Transform& parent = GameObject::Create("p").transform();
    engine::Transform& child = GameObject::Create("c", &parent).transform();
    // Nothing is set on the child itself; its stamp has to grow because its world place depends on
    // the parent.
    const auto before = child.changeStamp();
    parent.setPosition({1, 0, 0});
    EXPECT_GT(child.changeStamp(), before);
}

} // namespace
