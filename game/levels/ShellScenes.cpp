#include "game/levels/LevelScenes.hpp"

#include "game/camera/CameraFollow.hpp"
#include "game/levels/GeneratorManager.hpp"
#include "game/levels/LevelStage.hpp"
#include "game/network/LoadMessages.hpp"
#include "game/network/ServerRequest.hpp"
#include "game/ui/dialogs/UiFactory.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"

#include <memory>

namespace {

constexpr engine::Vector3 SHELL_CAMERA_POINT{0.0f, 0.0f, -10.0f};
constexpr engine::Vector2 SHELL_WINDOW{720.0f, 380.0f};

// A window saying that this part of the game is on its way, with the way home.
void AddComingSoon(const char* titleKey, const char* textKey, std::function<void()> goHome) {
    engine::GameObject& canvas = engine::GameObject::Create("Coming Soon");
    canvas.AddComponent<engine::ui::Canvas>();
    const UiFactory::WindowParts window = UiFactory::Window(canvas.transform(), "Window", SHELL_WINDOW,
                                                            520.0f, titleKey, {0.0f, -20.0f}, false);
    UiFactory::Label(window.frame, "Text", textKey, 32,
                     UiPlace::At({0.5f, 0.5f}, {640.0f, 80.0f}, {0.0f, 40.0f}));
    UiFactory::WideButton(window.frame, "Home", true, "ui.common.home", "ui/icon_home",
                          UiPlace::At({0.5f, 0.0f}, {300.0f, 104.0f}, {0.0f, 40.0f}), std::move(goHome));
}

void AddStillCamera(engine::Vector3 position) {
    LevelStage::AddCamera(position).gameObject().AddComponent<CameraFollow>().m_dump = 0.0f;
}

} // namespace

void BuildGenerator(engine::Scene& /*scene*/) {
    AddStillCamera(SHELL_CAMERA_POINT);
    LevelStage::AddMeadow({-8.0f, -3.3f});
    engine::GameObject::Create("GeneratorManager").AddComponent<GeneratorManager>();
    AddComingSoon("ui.generator.title", "ui.generator.coming",
                  [] { ServerRequest::Send(ReturnHomeMessage{}); });
}
