#pragma once
// A UI test with the game's context: a headless engine of its own data folder, the context template
// and a fresh run of the start-up steps, a canvas on a 1280x720 screen and a main camera at the origin
// showing 6 world units above and below its centre.

#include "tests/engine/ui/UiFixture.hpp"

#include "engine/render/Camera.hpp"
#include "game/core/data/Context.hpp"
#include "game/core/data/ContextStartup.hpp"

class HudFixture : public engine::ui::UiFixture {
protected:
    HudFixture() {
        ContextStartup::Clear();
        Context::RegisterTemplate();
        engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.setTag(engine::Camera::MAIN_CAMERA_TAG);
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->setOrthographicSize(6.0f);
    }

    engine::Camera* camera = nullptr;
};
