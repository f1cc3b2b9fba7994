#include "game/generator/scene/GeneratorScene.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tilemap/TileLayerGroup.hpp"
#include "game/camera/PlayCamera.hpp"
#include "game/effects/SceneEffects.hpp"
#include "game/generator/scene/GeneratedMap.hpp"
#include "game/generator/scene/OptimizationCore.hpp"
#include "game/ui/hud/TouchControls.hpp"

namespace {

// Half the view's height: about 60 pixels a cell on a 720-pixel screen, as in the hand-made levels.
constexpr float VIEW_HALF_HEIGHT = 6.0f;
constexpr engine::Color SKY{0.494f, 0.784f, 0.941f, 1.0f};

struct LevelRequest {
    int complexity = 1;
    int seed = 0;
};

LevelRequest& NextLevel() {
    static LevelRequest request;
    return request;
}

} // namespace

void SetNextGeneratedLevel(int complexity, int seed) {
    NextLevel() = {complexity, seed};
}

void BuildGeneratorScene(engine::Scene& /*scene*/) {
    engine::GameObject& camera = engine::GameObject::Create("Main Camera");
    camera.setTag(engine::Camera::MAIN_CAMERA_TAG);
    camera.transform().setPosition({0.0f, 0.0f, -10.0f});
    auto& view = camera.AddComponent<engine::Camera>();
    view.setBackgroundColor(SKY);
    view.setOrthographicSize(VIEW_HALF_HEIGHT);
    PlayCamera::Add(view, {});
    // The camera follows the local player: what is near it stays awake.
    camera.AddComponent<OptimizationCore>();

    engine::GameObject& map = engine::GameObject::Create("Map");
    map.AddComponent<engine::TileLayerGroup>();
    auto& generated = map.AddComponent<GeneratedMap>();
    generated.m_complexity = NextLevel().complexity;
    generated.m_seed = NextLevel().seed;
    generated.m_cameraBounds = camera.GetComponent<CameraBounds>();

    engine::Resources::Instantiate(SceneEffects::TEMPLATE_NAME);
    BuildTouchControls();
}
