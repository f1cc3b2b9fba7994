#pragma once
// A headless game for one camera test: its own data folder (so its own saved settings), a fresh run of
// the persistent singletons, the context template, and a camera object at the origin.

#include "tests/support/HeadlessEngine.hpp"

#include "game/core/data/Context.hpp"
#include "game/core/data/ContextStartup.hpp"

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"

#include <gtest/gtest.h>

class CameraFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 0.02f;

    CameraFixture() {
        ContextStartup::Clear();
        Context::RegisterTemplate();
        m_cameraObject.setTag(engine::Camera::MAIN_CAMERA_TAG);
        m_camera = &m_cameraObject.AddComponent<engine::Camera>();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_engine.RunFrame(FRAME);
        }
    }
    engine::Vector3 CameraPosition() const { return m_cameraObject.transform().position(); }

    HeadlessEngine m_engine;
    engine::GameObject& m_cameraObject = engine::GameObject::Create("Main Camera");
    engine::Camera* m_camera = nullptr;
};
