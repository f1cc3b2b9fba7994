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

    // One finger from `from` up by `rise` screen pixels in steps, then lifting.
    void Drag(Vector2 from, float rise, int steps) {
        Touch(0, FingerAction::Down, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Touch(0, FingerAction::Move,
                  {from.x, from.y + rise * static_cast<float>(i) / static_cast<float>(steps)});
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
