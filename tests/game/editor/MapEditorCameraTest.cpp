// Pan and zoom of the editor's view: the world follows one finger exactly, a pinch keeps the point
// under the fingers and stays within the size bounds, the first drag after a pinch does not jump, and
// the mouse wheel obeys the same bounds.

#include "tests/game/editor/EditorFixture.hpp"

#include <array>

namespace {

using engine::FingerAction;

class MapEditorCameraTest : public EditorFixture {
protected:
    // Two fingers down at a and b, then moved to c and d.
    void Pinch(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2 d) {
        Touch(0, FingerAction::Down, a);
        Frame();
        Touch(1, FingerAction::Down, b);
        Frame();
        Touch(0, FingerAction::Move, c);
        Touch(1, FingerAction::Move, d);
        Frame();
    }
    void Lift() {
        Touch(0, FingerAction::Up, {});
        Touch(1, FingerAction::Up, {});
        Frame();
        Frame();
    }
};

void ExpectNear(engine::Vector2 actual, engine::Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(MapEditorCameraTest, OneFingerDragsTheWorldAlongExactly) {
    const engine::Vector2 grabbed = WorldAt({400.0f, 300.0f});
    Stroke({400.0f, 300.0f}, {700.0f, 420.0f});
    ExpectNear(WorldAt({700.0f, 420.0f}), grabbed);
}

TEST_F(MapEditorCameraTest, APinchKeepsThePointUnderTheFingersAndZooms) {
    const engine::Vector2 under = WorldAt({640.0f, 360.0f});
    // Fingers apart twice as far, around the same midpoint: twice the zoom.
    Pinch({590.0f, 360.0f}, {690.0f, 360.0f}, {540.0f, 360.0f}, {740.0f, 360.0f});
    EXPECT_FLOAT_EQ(m_camera.orthographicSize(), 3.0f);
    ExpectNear(WorldAt({640.0f, 360.0f}), under);
    Lift();

    // The midpoint moving carries the world with it.
    const engine::Vector2 grabbed = WorldAt({300.0f, 300.0f});
    Pinch({250.0f, 300.0f}, {350.0f, 300.0f}, {450.0f, 400.0f}, {550.0f, 400.0f});
    ExpectNear(WorldAt({500.0f, 400.0f}), grabbed);
}

TEST_F(MapEditorCameraTest, PinchAndWheelStayWithinTheSizeBounds) {
    struct Case {
        float start;
        float fingersBefore;
        float fingersAfter;
        float expected;
    };
    // From 6: a pinch that would give 1 gives 2, one that would give 12 gives 10.
    constexpr std::array<Case, 2> CASES{{{6.0f, 100.0f, 600.0f, 2.0f}, {6.0f, 200.0f, 100.0f, 10.0f}}};
    for (const Case& c : CASES) {
        m_camera.setOrthographicSize(c.start);
        Pinch({640.0f - c.fingersBefore / 2, 360.0f}, {640.0f + c.fingersBefore / 2, 360.0f},
              {640.0f - c.fingersAfter / 2, 360.0f}, {640.0f + c.fingersAfter / 2, 360.0f});
        EXPECT_FLOAT_EQ(m_camera.orthographicSize(), c.expected) << c.fingersBefore << " -> " << c.fingersAfter;
        Lift();
    }

    m_camera.setOrthographicSize(10.0f);
    m_input.state().Feed(engine::MouseWheelEvent{-1.0f});
    Frame();
    EXPECT_FLOAT_EQ(m_camera.orthographicSize(), 10.0f);
    m_camera.setOrthographicSize(2.5f);
    m_input.state().Feed(engine::MouseWheelEvent{1.0f});
    Frame();
    EXPECT_FLOAT_EQ(m_camera.orthographicSize(), 2.0f);
    m_input.state().Feed(engine::MouseWheelEvent{-1.0f});
    Frame();
    EXPECT_FLOAT_EQ(m_camera.orthographicSize(), 3.0f);
}

TEST_F(MapEditorCameraTest, TheFirstDragAfterAPinchDoesNotJump) {
    Pinch({540.0f, 360.0f}, {740.0f, 360.0f}, {530.0f, 360.0f}, {750.0f, 360.0f});
    Touch(1, FingerAction::Up, {750.0f, 360.0f});
    Frame();
    const engine::Vector2 before = CameraPoint();
    // The finger left down has wandered during the lift; its first drag only takes its position.
    Touch(0, FingerAction::Move, {300.0f, 200.0f});
    Frame();
    ExpectNear(CameraPoint(), before);
    const engine::Vector2 grabbed = WorldAt({300.0f, 200.0f});
    Touch(0, FingerAction::Move, {350.0f, 260.0f});
    Frame();
    ExpectNear(WorldAt({350.0f, 260.0f}), grabbed);
}

TEST_F(MapEditorCameraTest, InDrawModeTheViewStaysStill) {
    m_core.ChangeEditorState(true);
    m_core.SetCurrentLayer("Ground");
    Pinch({590.0f, 360.0f}, {690.0f, 360.0f}, {440.0f, 300.0f}, {840.0f, 300.0f});
    Lift();
    m_input.state().Feed(engine::MouseWheelEvent{1.0f});
    Frame();
    EXPECT_EQ(CameraPoint(), engine::Vector2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(m_camera.orthographicSize(), 6.0f);
    EXPECT_EQ(Ground().tileCount(), 0);
}

} // namespace
