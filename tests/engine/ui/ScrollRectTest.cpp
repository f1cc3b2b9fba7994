#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectMask.hpp"

#include "UiFixture.hpp"

namespace engine::ui {
namespace {

// A viewport of 200 x 200 reference pixels centred on (300, 300), a content 500 tall anchored at its
// top, and a row button at the content's top.
class ScrollRectTest : public UiFixture {
protected:
    ScrollRectTest() {
        RectTransform& viewport = Square("viewport", {300, 300}, 200);
        viewport.gameObject().AddComponent<RectMask>();
        m_scroll = &viewport.gameObject().AddComponent<ScrollRect>();
        RectTransform& content =
            Widget("content", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {200, 500}, {}}, &viewport.transform());
        m_scroll->setContent(&content);
        RectTransform& row =
            Widget("row", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {200, 80}, {0, -10}}, &content.transform());
        row.gameObject().AddComponent<Graphic>();
        m_button = &row.gameObject().AddComponent<Button>();
        m_clicks = m_button->onClick().Add([this] { ++m_clickCount; });
        Frame();
    }

    // One finger from `from` up by `rise` screen pixels in steps, then resting a frame (no fling) or
    // not (a fling), then lifting.
    void Drag(Vector2 from, float rise, int steps, bool fling = false) {
        Touch(0, FingerAction::Down, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Touch(0, FingerAction::Move,
                  {from.x, from.y + rise * static_cast<float>(i) / static_cast<float>(steps)});
            Frame();
        }
        if (!fling) {
            Frame();
        }
        Touch(0, FingerAction::Up, {from.x, from.y + rise});
        Frame();
        Frame();
    }

    ScrollRect* m_scroll = nullptr;
    Button* m_button = nullptr;
    Subscription m_clicks;
    int m_clickCount = 0;
};

TEST_F(ScrollRectTest, ADragThatBeganOnARowScrollsTheListAndClicksNothing) {
    Drag({300, 360}, 60.0f, 12);
    EXPECT_EQ(m_clickCount, 0);
    // The press becomes a drag once the finger is 10 pixels from where it went down; only the step
    // before that (5 pixels) is not scrolled.
    EXPECT_NEAR(m_scroll->scrollOffset(), 55.0f, 0.01f);
    EXPECT_FALSE(m_button->isPressed());
}

TEST_F(ScrollRectTest, ATapStillClicksTheRowAndAShortWobbleIsATap) {
    Drag({300, 360}, 0.0f, 1);
    Drag({300, 360}, 6.0f, 3);
    EXPECT_EQ(m_clickCount, 2);
    EXPECT_EQ(m_scroll->scrollOffset(), 0.0f);
}

TEST_F(ScrollRectTest, TheContentNeverLeavesTheViewportEmpty) {
    EXPECT_EQ(m_scroll->maxScrollOffset(), 300.0f);
    Drag({300, 250}, 150.0f, 3); // from the viewport's empty lower part
    Drag({300, 250}, 150.0f, 3);
    Drag({300, 250}, 150.0f, 3);
    EXPECT_EQ(m_scroll->scrollOffset(), 300.0f);
    Drag({300, 390}, -190.0f, 3);
    Drag({300, 390}, -190.0f, 3);
    EXPECT_EQ(m_scroll->scrollOffset(), 0.0f);
}

TEST_F(ScrollRectTest, ALiftedMovingFingerFlingsTheListWhichSlowsOnRealTimeAndAPressStopsIt) {
    Time::setTimeScale(0.0f); // a paused game: the glide runs on real time
    Drag({300, 250}, 40.0f, 4, true); // 10 pixels a frame: 600 a second
    const float released = m_scroll->scrollOffset();
    const float speed = m_scroll->velocity();
    EXPECT_GT(speed, 300.0f);
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    EXPECT_GT(m_scroll->scrollOffset(), released + 40.0f) << "it glides on";
    EXPECT_LT(m_scroll->velocity(), speed * 0.5f) << "and slows";

    Touch(0, FingerAction::Down, {300, 250});
    Frame();
    EXPECT_EQ(m_scroll->velocity(), 0.0f) << "a press stops the glide";
    Touch(0, FingerAction::Up, {300, 250});
    Frame();
    const float stopped = m_scroll->scrollOffset();
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    EXPECT_EQ(m_scroll->scrollOffset(), stopped);

    Drag({300, 200}, 90.0f, 3, true); // a hard fling ends at the end of the list
    for (int i = 0; i < 300; ++i) {
        Frame();
    }
    EXPECT_EQ(m_scroll->scrollOffset(), m_scroll->maxScrollOffset());
    EXPECT_EQ(m_scroll->velocity(), 0.0f);
    Time::setTimeScale(1.0f);
}

TEST_F(ScrollRectTest, OutsideTheMaskARowNeitherShowsNorCatchesPointers) {
    m_scroll->setScrollOffset(200.0f); // the row now lies above the viewport
    Frame();
    Graphic* row = m_button->GetComponent<Graphic>();
    EXPECT_FALSE(row->HitTest({300, 390}));
    m_scroll->setScrollOffset(0.0f);
    Frame();
    EXPECT_TRUE(row->HitTest({300, 390}));
}

} // namespace
} // namespace engine::ui
