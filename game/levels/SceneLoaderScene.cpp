/*
 * Builds the loading scene from a camera, a bar made of two sprites, a title and the manager that
 * drives the bar. The fill is a child of the track, and the ProgressBar on the track scales it
 * along x as SceneLoaderManager passes on the load's progress.
 */
#include "game/levels/SceneLoaderScene.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/TextMesh.hpp"
#include "game/core/utils/CreateSpriteObject.hpp"
#include "game/levels/ProgressBar.hpp"
#include "game/levels/SceneLoaderManager.hpp"

namespace {

constexpr engine::Color BACKGROUND{0.114f, 0.149f, 0.231f, 1.0f};
constexpr engine::Color TRACK{0.227f, 0.282f, 0.408f, 1.0f};
constexpr engine::Color FILL{0.992f, 0.788f, 0.290f, 1.0f};

} // namespace

void BuildSceneLoader(engine::Scene& /*scene*/) {
    engine::GameObject& camera = engine::GameObject::Create("Main Camera");
    camera.setTag(engine::Camera::MAIN_CAMERA_TAG);
    auto& view = camera.AddComponent<engine::Camera>();
    view.setBackgroundColor(BACKGROUND);
    view.setOrthographicSize(5.0f);

    // Scaling works about the pivot, so with the pivot on the left edge the fill grows to the
    // right only.
    constexpr engine::Vector2 LEFT_PIVOT{0.0f, 0.5f};
    engine::GameObject& bar = CreateSpriteObject("Loading Bar", "debug/white_square", {-3.0f, -1.5f},
                                                 {6.0f, 0.3f}, TRACK, 0, LEFT_PIVOT);
    engine::GameObject& fill =
        CreateSpriteObject("Fill", "debug/white_square", {-3.0f, -1.5f}, {6.0f, 0.3f}, FILL, 1, LEFT_PIVOT);
    fill.transform().SetParent(&bar.transform(), true);
    // A local scale of 1 covers the whole track, so x at 0.5 fills 3 of its 6 units. Only x starts
    // at 0: setValue keeps y and z as they are, and a 0 there would hide the fill for good.
    fill.transform().setLocalScale({0.0f, 1.0f, 1.0f});
    auto& progress = bar.AddComponent<ProgressBar>();
    progress.m_fill = &fill.transform();

    engine::GameObject& title = engine::GameObject::Create("Title");
    title.transform().setPosition({0.0f, 0.5f, 0.0f});
    auto& text = title.AddComponent<engine::TextMesh>();
    text.setText("ZET");
    text.setFontSize(96);
    text.setCharacterSize(0.2f);
    text.setAnchor(engine::TextAnchor::MiddleCenter);
    text.setColor(FILL);

    auto& manager = engine::GameObject::Create("SceneLoaderManager").AddComponent<SceneLoaderManager>();
    // The manager skips an unset bar, so without this line the scene would still load but the bar
    // would stay empty.
    manager.m_loadingSlider = &progress;
}
