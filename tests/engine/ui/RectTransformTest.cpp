/*
 * Checks the layout arithmetic of canvases and rectangles: the canvas scale for a screen size,
 * rectangles placed by anchors, pivot, size and offset, and hit tests on the result. Expected
 * values are worked out by hand in screen pixels with y up, from reference units times the canvas
 * scale. Tests that resize the screen run a Frame() before reading the rectangles of widgets.
 */
#include "UiFixture.hpp"

#include <cmath>

namespace engine::ui {
namespace {

using Layouts = UiFixture;

// Compares edge by edge with a small tolerance, since scaled positions are floats; the text tells
// which case of a loop failed.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f) << what;
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f) << what;
    EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f) << what;
    EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f) << what;
}

// Match 0 scales by width over 1280 and match 1 by height over 720. In between the two ratios are
// blended as powers: 2400x1080 gives 1.875 and 1.5, and at 0.5 the square root of their product,
// about 1.677, not their average.
TEST_F(Layouts, TheCanvasScalesTheReferenceResolutionToTheScreen) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    const Case cases[] = {
        {1280, 720, 1.0f, 1.0f},
        {2560, 1440, 0.0f, 2.0f},
        {2400, 1080, 1.0f, 1.5f},
        {2400, 1080, 0.0f, 1.875f},
        {2400, 1080, 0.5f, std::sqrt(1.875f * 1.5f)},
        {1024, 768, 1.0f, 768.0f / 720.0f},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        m_canvas.setMatchWidthOrHeight(c.match);
        const std::string what =
            std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match);
        EXPECT_NEAR(m_canvas.scaleFactor(), c.scale, 1e-4f) << what;
        // The canvas measures itself in reference units around its centre: 2400x1080 at scale 1.5
        // is 1600x720, from (-800, -360) to (800, 360).
        const Vector2 size{c.width / c.scale, c.height / c.scale};
        ExpectRect(m_canvas.rect(), {size * -0.5f, size * 0.5f}, what);
    }
}

TEST_F(Layouts, AnchorsKeepElementsAtTheirCornerOrStretchThemOnEveryScreen) {
    // The values are lower anchor, upper anchor, pivot, size and offset from the anchor.
    RectTransform& corner = Widget("corner", {{0, 0}, {0, 0}, {0, 0}, {200, 100}, {20, 30}});
    RectTransform& topRight = Widget("top right", {{1, 1}, {1, 1}, {1, 1}, {80, 80}, {-10, -10}});
    // Between spread anchors the size is added to the parent's stretch: -40 leaves the bar 40
    // units narrower than the canvas, 20 at each end.
    RectTransform& bar = Widget("bar", {{0, 1}, {1, 1}, {0.5f, 1}, {-40, 60}, {0, 0}});
    // Stuck to the right end of the bar, half of it outside.
    RectTransform& badge =
        Widget("badge", {{1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {20, 20}, {0, 0}}, &bar.transform());

    struct Case {
        int width, height;
    };
    for (const Case c : {Case{1280, 720}, Case{2400, 1080}, Case{640, 360}}) {
        Screen::SetSize(c.width, c.height);
        Frame();
        // The height alone sets the scale here. At 2400x1080 it is 1.5, so the corner widget spans
        // x 30 to 330 and y 45 to 195.
        const float s = static_cast<float>(c.height) / 720.0f;
        const float w = static_cast<float>(c.width);
        const float h = static_cast<float>(c.height);
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        ExpectRect(corner.screenRect(), {{20 * s, 30 * s}, {220 * s, 130 * s}}, "corner " + what);
        ExpectRect(topRight.screenRect(), {{w - 90 * s, h - 90 * s}, {w - 10 * s, h - 10 * s}},
                   "top right " + what);
        ExpectRect(bar.screenRect(), {{20 * s, h - 60 * s}, {w - 20 * s, h}}, "bar " + what);
        ExpectRect(badge.screenRect(), {{w - 30 * s, h - 40 * s}, {w - 10 * s, h - 20 * s}}, "badge " + what);
        EXPECT_EQ(corner.anchoredPosition(), Vector2(20, 30)) << what;
    }
}

TEST_F(Layouts, MovingTheTransformMovesTheAnchoredPositionWhichThenSurvivesAResize) {
    RectTransform& corner = Widget("corner", {{1, 0}, {1, 0}, {1, 0}, {100, 100}, {-50, 50}});
    Frame();
    // Writing the transform directly must feed back into the anchored position: (-50, 50) plus
    // (-10, 20) is (-60, 70). Otherwise the next layout would put the widget back.
    corner.transform().setLocalPosition(corner.transform().localPosition() + Vector3{-10, 20, 0});
    EXPECT_EQ(corner.anchoredPosition(), Vector2(-60, 70));
    Screen::SetSize(1920, 720); // wider at the same height: the corner moves with the right edge
    Frame();
    EXPECT_EQ(corner.anchoredPosition(), Vector2(-60, 70));
    ExpectRect(corner.screenRect(), {{1920 - 160, 70}, {1920 - 60, 170}}, "after resize");
}

TEST_F(Layouts, HitsFallInsideTheRectangleGrownByItsPaddingAndNeverOnANothingScale) {
    RectTransform& button = Square("button", {640, 360}, 100);
    Frame();
    Graphic& graphic = *button.gameObject().GetComponent<Graphic>();
    EXPECT_TRUE(graphic.HitTest({690, 410}));  // the corner itself
    EXPECT_FALSE(graphic.HitTest({700, 360})); // 10 px right of it
    // The square spans 590 to 690 across and 310 to 410 up. With 20 on both sides, nothing below
    // and 5 above, hits reach from x 570 to 710 and from y 310 to 415.
    graphic.setHitPadding({20, 20, 0, 5});
    EXPECT_TRUE(graphic.HitTest({700, 360}));
    EXPECT_TRUE(graphic.HitTest({580, 360}));
    EXPECT_FALSE(graphic.HitTest({640, 305})); // no padding at the bottom
    EXPECT_TRUE(graphic.HitTest({640, 414}));
    // The padding is in reference pixels: on a screen twice as large it is twice as wide.
    Screen::SetSize(2560, 1440);
    Frame();
    // Half the square plus padding is 70 units, 140 pixels at scale 2, so 138 from the centre hits
    // and 142 misses.
    EXPECT_TRUE(graphic.HitTest({1280 + 2 * 69, 720}));
    EXPECT_FALSE(graphic.HitTest({1280 + 2 * 71, 720}));

    button.transform().setLocalScale({0, 0, 1}); // a closed window
    EXPECT_FALSE(graphic.HitTest({1280, 720}));
    // The scale is restored first, so that the last miss is due to the raycast flag alone.
    button.transform().setLocalScale({1, 1, 1});
    graphic.setRaycastTarget(false);
    EXPECT_FALSE(graphic.HitTest({1280, 720}));
}

} // namespace
} // namespace engine::ui
