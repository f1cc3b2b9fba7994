/*
 * Runs a frame with the content at two offsets and reads the children's local scale, to check that
 * the scale follows each child's distance from the view's centre through the curve.
 */
#include "game/ui/widgets/ScaleScrollRect.hpp"

#include "tests/engine/ui/UiFixture.hpp"

namespace {

using ScaleScrollRectTest = engine::ui::UiFixture;

// A 300-pixel view and three elements at x -120, 0 and 120; the curve grows the centred element to
// 1.5 and leaves the rest at 1.
TEST_F(ScaleScrollRectTest, TheCentredElementGrowsAndElementsBeyondTheReachTakeTheFirstKey) {
    engine::ui::RectTransform& view = Square("view", {640, 360}, 300);
    engine::ui::RectTransform& content =
        Widget("content", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {360, 100}, {}}, &view.transform());
    for (const float x : {-120.0f, 0.0f, 120.0f}) {
        Widget("element", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {x, 0}}, &content.transform());
    }
    auto& scale = view.gameObject().AddComponent<ScaleScrollRect>();
    scale.m_container = &content;
    scale.m_distanceForScale = 0.5f; // 150 pixels
    scale.m_scaleCurve = {{0.0f, 1.0f}, {1.0f, 1.5f}};
    content.setAnchoredPosition({120, 0}); // child 0 (at -120) centred
    Frame();
    const auto scaleOf = [&content](int child) { return content.transform().GetChild(child)->localScale().x; };
    EXPECT_FLOAT_EQ(scaleOf(0), 1.5f);
    // Child 1 stands 120 pixels from the centre, so the curve is read at 1 - 120 / 150 = 0.2 and
    // the scale is 1.1.
    EXPECT_FLOAT_EQ(scaleOf(1), 1.0f + 0.5f * (1.0f - 120.0f / 150.0f));
    EXPECT_FLOAT_EQ(scaleOf(2), 1.0f) << "beyond the reach: the first key";

    // Children 0 and 1 now stand 60 pixels either side of the centre, which gives both a scale of
    // 1.3.
    content.setAnchoredPosition({60, 0});
    Frame();
    EXPECT_FLOAT_EQ(scaleOf(0), scaleOf(1)) << "halfway, two elements share the growth";
}

} // namespace
