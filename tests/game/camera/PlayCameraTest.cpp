#include "CameraFixture.hpp"

#include "game/camera/CameraFollow.hpp"
#include "game/camera/Distortion.hpp"
#include "game/camera/DistortionController.hpp"
#include "game/camera/PlayCamera.hpp"

namespace {

using PlayCameraTest = CameraFixture;

// The play camera follows the player a little above it, keeps its depth, and stops at the level's
// edge; the lens has the authored strengths.
TEST_F(PlayCameraTest, FollowsThePlayerInsideTheLevelAtItsOwnDepth) {
    m_camera->setOrthographicSize(2.0f);
    m_cameraObject.transform().setPosition({0.0f, 0.0f, -10.0f});
    CameraFollow& follow = PlayCamera::Add(*m_camera, {10.0f, 5.0f, 20.0f, 10.0f});
    EXPECT_EQ(CameraFollow::SceneInstance(), &follow);
    ASSERT_NE(m_cameraObject.GetComponent<DistortionController>(), nullptr);
    EXPECT_GT(m_cameraObject.GetComponent<Distortion>()->m_distortionSettings.m_vignetteIntensity, 0.0f);

    engine::GameObject& player = engine::GameObject::Create("Player");
    player.transform().setPosition({9.0f, 4.0f, 0.0f});
    follow.SetTarget(&player.transform());
    Frames(200);
    EXPECT_NEAR(CameraPosition().x, 9.0f, 1e-3f);
    EXPECT_NEAR(CameraPosition().y, 4.0f + PlayCamera::LOOK_UP, 1e-3f);
    EXPECT_NEAR(CameraPosition().z, -10.0f, 1e-3f);

    player.transform().setPosition({50.0f, -3.0f, 0.0f});
    Frames(200);
    EXPECT_NEAR(CameraPosition().x, 20.0f - 2.0f * 16.0f / 9.0f, 1e-3f);
    EXPECT_NEAR(CameraPosition().y, 2.0f, 1e-3f);
}

} // namespace
