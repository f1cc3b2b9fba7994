/*
 * Checks the camera's arithmetic on a plain value, without an engine or a screen. One reference
 * view serves the tests, which convert points to screen pixels, back to the world and to render
 * target pixels, then vary rotation and size.
 */
#include "engine/render/CameraView.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// 720 pixels show 2 * 5 = 10 units, hence 72 pixels per unit in the expected values.
CameraView ReferenceView() {
    CameraView view;
    view.position = {10.0f, -2.0f};
    view.orthographicSize = 5.0f;
    view.pixelWidth = 1280;
    view.pixelHeight = 720;
    return view;
}

TEST(CameraView, SizeIsHalfTheVisibleHeightAndWidthFollowsAspect) {
    const CameraView view = ReferenceView();
    EXPECT_FLOAT_EQ(view.aspect(), 1280.0f / 720.0f);
    EXPECT_FLOAT_EQ(view.pixelsPerUnit(), 72.0f);
    const Bounds2D bounds = view.worldBounds();
    ExpectNear(bounds.min, {10.0f - 5.0f * 1280.0f / 720.0f, -7.0f});
    ExpectNear(bounds.max, {10.0f + 5.0f * 1280.0f / 720.0f, 3.0f});
}

TEST(CameraView, ScreenHasItsOriginBottomLeftAndTargetTopLeft) {
    const CameraView view = ReferenceView();
    struct Case {
        Vector2 world;
        Vector2 screen;
        Vector2 target;
    };
    const Case cases[] = {
        {{10.0f, -2.0f}, {640.0f, 360.0f}, {640.0f, 360.0f}}, // the camera's position is the centre
        {{10.0f, 3.0f}, {640.0f, 720.0f}, {640.0f, 0.0f}},    // the top edge
        {{11.0f, -3.0f}, {712.0f, 288.0f}, {712.0f, 432.0f}}, // one unit right and down
    };
    // Screen y counts up and target y counts down, so the two add up to 720. In the last row one
    // unit down gives 360 - 72 = 288 on the screen and 720 - 288 = 432 on the target.
    for (const Case& c : cases) {
        ExpectNear(view.WorldToScreen(c.world), c.screen);
        ExpectNear(view.ScreenToWorld(c.screen), c.world);
        ExpectNear(view.worldToTarget().Apply(c.world), c.target);
    }
}

TEST(CameraView, RotatedCameraTurnsTheWorldTheOtherWayOnScreen) {
    CameraView view = ReferenceView();
    view.rotation = 90.0f;
    // With the camera turned a quarter left, a point to the camera's left appears straight above it.
    ExpectNear(view.WorldToScreen({9.0f, -2.0f}), {640.0f, 432.0f});
    ExpectNear(view.ScreenToWorld({640.0f, 432.0f}), {9.0f, -2.0f});
    ExpectNear(view.worldToTarget().Apply({9.0f, -2.0f}), {640.0f, 288.0f});
    // The bounds are aligned to the world's axes, so after a quarter turn their height is the
    // view's former width.
    const Bounds2D bounds = view.worldBounds();
    EXPECT_NEAR(bounds.max.y - bounds.min.y, 10.0f * 1280.0f / 720.0f, 1e-3f);
}

TEST(CameraView, DegenerateSizesStillConvertToFiniteValues) {
    CameraView view = ReferenceView();
    // Zero height over zero size would be 0 / 0 in the pixels per unit, and the aspect would
    // divide by zero. The test asks for finite results, not for particular values.
    view.orthographicSize = 0.0f;
    view.pixelHeight = 0;
    const Vector2 screen = view.WorldToScreen({1.0f, 1.0f});
    EXPECT_TRUE(std::isfinite(screen.x) && std::isfinite(screen.y));
    const Vector2 world = view.ScreenToWorld({3.0f, 4.0f});
    EXPECT_TRUE(std::isfinite(world.x) && std::isfinite(world.y));
}

} // namespace
} // namespace engine
