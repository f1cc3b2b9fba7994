#include "CameraFixture.hpp"

#include "game/camera/CameraBounds.hpp"
#include "game/camera/CameraFollow.hpp"

#include "engine/core/CaptureLogSink.hpp"

namespace {

// The headless screen is 1280 x 720, so with an orthographic size of 2 the view is 2 x 16/9 = 3.56
// units either side of its centre and 2 above and below.
class CameraBoundsTest : public CameraFixture {
protected:
    static constexpr float HALF_WIDTH = 2.0f * 16.0f / 9.0f;

    CameraBoundsTest() { m_camera->setOrthographicSize(2.0f); }

    CameraBounds& AddBounds(CameraBounds::Rect rect) {
        CameraBounds& bounds = m_cameraObject.AddComponent<CameraBounds>();
        bounds.m_bounds = rect;
        return bounds;
    }
};

TEST_F(CameraBoundsTest, TheAllowedRangeKeepsTheViewInsideTheRectangle) {
    CameraBounds& bounds = AddBounds({10.0f, 5.0f, 20.0f, 10.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(bounds.minCamera().x, HALF_WIDTH);
    EXPECT_FLOAT_EQ(bounds.minCamera().y, 2.0f);
    EXPECT_FLOAT_EQ(bounds.maxCamera().x, 20.0f - HALF_WIDTH);
    EXPECT_FLOAT_EQ(bounds.maxCamera().y, 8.0f);

    m_camera->setOrthographicSize(4.0f); // recomputed every frame
    Frames(1);
    EXPECT_FLOAT_EQ(bounds.maxCamera().y, 6.0f);
}

// x and y are clamped each on its own, z is left alone. When the rectangle is narrower than the view
// (x here: 4 units wide against a view of 7.1) the minimum lies above the maximum, and the rule still
// holds: below the minimum gives the minimum, anything else gives the maximum.
TEST_F(CameraBoundsTest, ClampsEachAxisBelowTheMinimumFirstThenAboveTheMaximum) {
    struct Case {
        engine::Vector3 position;
        engine::Vector3 expected;
    };
    const float narrowMin = 10.0f - 2.0f + HALF_WIDTH; // 11.56
    const float narrowMax = 10.0f + 2.0f - HALF_WIDTH; // 8.44
    const Case cases[] = {
        {{10.0f, 5.0f, -10.0f}, {narrowMin, 5.0f, -10.0f}},
        {{9.0f, 0.0f, -10.0f}, {narrowMin, 2.0f, -10.0f}},
        {{20.0f, 12.0f, -3.0f}, {narrowMax, 8.0f, -3.0f}},
        {{12.0f, 7.5f, 0.0f}, {narrowMax, 7.5f, 0.0f}},
    };
    CameraBounds& bounds = AddBounds({10.0f, 5.0f, 4.0f, 10.0f});
    for (const Case& c : cases) {
        m_cameraObject.transform().setPosition(c.position);
        Frames(1);
        EXPECT_GT(bounds.minCamera().x, bounds.maxCamera().x);
        EXPECT_NEAR(CameraPosition().x, c.expected.x, 1e-4f);
        EXPECT_NEAR(CameraPosition().y, c.expected.y, 1e-4f);
        EXPECT_EQ(CameraPosition().z, c.expected.z);
    }
}

// The follow step comes first in the frame, so the frame is drawn with the clamped position.
TEST_F(CameraBoundsTest, TheClampHoldsAgainstTheFollowInTheSameFrame) {
    CameraFollow& follow = m_cameraObject.AddComponent<CameraFollow>();
    follow.m_dump = 100.0f;
    AddBounds({0.0f, 0.0f, 20.0f, 10.0f});
    engine::GameObject& player = engine::GameObject::Create("Player");
    player.transform().setPosition({50.0f, -20.0f, 0.0f});
    follow.SetTarget(&player.transform());
    Frames(1);
    EXPECT_NEAR(CameraPosition().x, 10.0f - HALF_WIDTH, 1e-4f);
    EXPECT_NEAR(CameraPosition().y, -3.0f, 1e-4f);
}

TEST_F(CameraBoundsTest, WithoutACameraItReportsTheMissingCompanionAndLeavesTheObjectAlone) {
    engine::CaptureLogSink::Scope capture;
    engine::GameObject& object = engine::GameObject::Create("Rig");
    object.transform().setPosition({100.0f, 100.0f, 0.0f});
    object.AddComponent<CameraBounds>().m_bounds = {0.0f, 0.0f, 10.0f, 10.0f};
    Frames(1);
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, "Ожидается компонент типа engine::Camera"));
    EXPECT_EQ(object.transform().position(), (engine::Vector3{100.0f, 100.0f, 0.0f}));
}

} // namespace
