/*
 * Checks which camera counts as the main one and how a camera maps screen pixels to world points
 * and back. The fixture sets a global screen size of 800x400, from which the cameras take their
 * pixel size and aspect.
 */
#include "engine/render/Camera.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/Screen.hpp"

#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
protected:
    CameraTest() { Screen::SetSize(800, 400); }
    // The screen size is global state that outlives the fixture, so it is put back for the tests
    // that follow.
    ~CameraTest() override { Screen::SetSize(Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT); }

    Camera& AddCamera(const std::string& name, Vector3 position) {
        GameObject& object = GameObject::Create(name);
        object.transform().setPosition(position);
        return object.AddComponent<Camera>();
    }

    HeadlessEngine m_engine;
};

TEST_F(CameraTest, MainIsTheTaggedActiveCameraElseTheFirstActiveOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = AddCamera("first", {});
    Camera& tagged = AddCamera("tagged", {});
    EXPECT_EQ(Camera::main(), &first);
    tagged.gameObject().setTag(Camera::MAIN_CAMERA_TAG);
    EXPECT_EQ(Camera::main(), &tagged);
    // The two ways out of the choice are both covered: a disabled component here, an inactive
    // object below.
    tagged.setEnabled(false);
    EXPECT_EQ(Camera::main(), &first);
    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, ConvertsBetweenScreenPixelsAndTheWorldAroundItsObject) {
    Camera& camera = AddCamera("camera", {3, 4, -10});
    camera.setOrthographicSize(2.0f); // 100 pixels per unit on a 400 pixel high screen
    EXPECT_EQ(camera.pixelWidth(), 800);
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);

    // The pixel is 100 right of and 100 above the centre (400, 200), so one unit each way from (3,
    // 4); z is -10 + 10 = 0.
    const Vector3 world = camera.ScreenToWorldPoint({500, 300, 10});
    EXPECT_NEAR(world.x, 4.0f, 1e-4f);
    EXPECT_NEAR(world.y, 5.0f, 1e-4f);
    EXPECT_NEAR(world.z, 0.0f, 1e-4f) << "z is the distance in front of the camera";
    const Vector3 screen = camera.WorldToScreenPoint(world);
    EXPECT_NEAR(screen.x, 500.0f, 1e-3f);
    EXPECT_NEAR(screen.y, 300.0f, 1e-3f);
    EXPECT_NEAR(screen.z, 10.0f, 1e-4f);

    camera.transform().setRotation(180.0f);
    // The half turn flips the offset of (1, 1) to (-1, -1), which gives (2, 3).
    const Vector3 turned = camera.ScreenToWorldPoint({500, 300, 0});
    EXPECT_NEAR(turned.x, 2.0f, 1e-4f);
    EXPECT_NEAR(turned.y, 3.0f, 1e-4f);
}

} // namespace
} // namespace engine
