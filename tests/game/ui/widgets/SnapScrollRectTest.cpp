/*
 * Moves a three-element list by call and by touch, and checks where its content comes to rest. The
 * fixture builds the list and records the changes it tells, so a test can compare the content's
 * offset with the last recorded index and child. Touches take effect through frames, so each step
 * of a gesture is followed by a frame before anything is read.
 */
#include "game/ui/widgets/SnapScrollRect.hpp"

#include "tests/engine/ui/UiFixture.hpp"

#include <utility>
#include <vector>

namespace {

// A 300 x 100 viewport centred on (640, 360) and three 100-pixel elements at x -120, 0 and 120 of a
// content anchored at the viewport's centre; the settling is quick so a test can wait for its end.
class SnapScrollRectTest : public engine::ui::UiFixture {
protected:
    SnapScrollRectTest() {
        engine::ui::RectTransform& viewport = Square("viewport", {640, 360}, 300);
        viewport.setSizeDelta({300, 100});
        content = &Widget("content", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {360, 100}, {}}, &viewport.transform());
        for (const float x : {-120.0f, 0.0f, 120.0f}) {
            Widget("element", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {x, 0}}, &content->transform());
        }
        snap = &viewport.gameObject().AddComponent<SnapScrollRect>();
        snap->m_container = content;
        snap->m_decelerationRate = 0.05f;
        // Listening starts before the first frame, so the change to the entry at rest is recorded
        // too.
        m_changes = snap->m_onSnapChanged.Add(
            [this](int index, engine::GameObject* child) { changes.emplace_back(index, child); });
        // The tests read the positions and the first change without a frame of their own, so one
        // has to run here.
        Frame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    engine::ui::RectTransform* content = nullptr;
    SnapScrollRect* snap = nullptr;
    std::vector<std::pair<int, engine::GameObject*>> changes;

private:
    // Declared after the vector its callback writes to, and so destroyed before it.
    engine::Subscription m_changes;
};

TEST_F(SnapScrollRectTest, EntriesRunInMirroredChildOrderAndSetElementClampsToTheLast) {
    ASSERT_EQ(snap->Positions().size(), 3u);
    EXPECT_EQ(snap->Positions()[0], (engine::Vector2{120, 0})) << "entry 0 is child 2's position";
    EXPECT_EQ(snap->Positions()[2], (engine::Vector2{-120, 0}));
    snap->SetElement(7);
    // No frame runs after the call: the content jumps at once. Index 7 becomes 2, and -3 below
    // becomes 0.
    EXPECT_EQ(content->anchoredPosition(), (engine::Vector2{-120, 0}));
    snap->SetElement(-3);
    EXPECT_EQ(content->anchoredPosition(), (engine::Vector2{120, 0}));
}

TEST_F(SnapScrollRectTest, AnOffsetBetweenTwoEntriesSettlesOnTheLowerIndexAndTellsTheChange) {
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back().first, 1) << "the middle element at rest";
    content->setAnchoredPosition({60, 0}); // halfway between entries 0 and 1
    // Offset 60 is 60 pixels from entry 0 at 120 and 60 from entry 1 at 0.
    EXPECT_EQ(snap->GetNearestElement(), 0);

    // A slow drag ends: the list settles exactly on the nearest entry.
    Touch(0, engine::FingerAction::Down, {640, 360});
    Frame();
    // The finger lifts where it went down, so the list has no swipe to glide on.
    Touch(0, engine::FingerAction::Up, {640, 360});
    Frame();
    EXPECT_TRUE(snap->IsSettling());
    Frames(120);
    EXPECT_FALSE(snap->IsSettling());
    EXPECT_EQ(content->anchoredPosition(), (engine::Vector2{120, 0}));
    ASSERT_GE(changes.size(), 2u);
    EXPECT_EQ(changes.back().first, 0);
    EXPECT_EQ(changes.back().second, &content->transform().GetChild(2)->gameObject());
}

TEST_F(SnapScrollRectTest, AFastSwipeGlidesBeforeItSettlesAndANewDragStopsTheSettling) {
    Touch(0, engine::FingerAction::Down, {700, 360});
    Frame();
    for (int step = 1; step <= 3; ++step) {
        // The finger moves 30 pixels left in each frame, to 670, 640 and 610, and lifts at 610.
        Touch(0, engine::FingerAction::Move, {700.0f - 30.0f * static_cast<float>(step), 360});
        Frame();
    }
    Touch(0, engine::FingerAction::Up, {610, 360});
    Frame();
    EXPECT_GT(std::abs(snap->Velocity()), static_cast<float>(snap->m_fastSwipeThreshold));
    Frames(300);
    EXPECT_FALSE(snap->IsSettling());
    const float x = content->anchoredPosition().x;
    // Which entry the glide reaches is left open, but the content must stand exactly on one.
    EXPECT_TRUE(x == 120.0f || x == 0.0f || x == -120.0f) << x;

    // Offset 50 lies on no entry, so settling during the 30 frames held below would show as
    // movement.
    content->setAnchoredPosition({50, 0});
    Touch(0, engine::FingerAction::Down, {640, 360});
    Frame();
    EXPECT_FALSE(snap->IsSettling()) << "a drag interrupts settling";
    Frames(30);
    EXPECT_EQ(content->anchoredPosition(), (engine::Vector2{50, 0})) << "held still, it stays";
    Touch(0, engine::FingerAction::Up, {640, 360});
    Frame();
}

} // namespace
