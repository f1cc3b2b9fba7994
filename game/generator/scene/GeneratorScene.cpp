/*
 * The map is built first because its bounds and start position decide where the play frame and
 * camera go. The camera that comes back then carries the sleep control, and the level's manager is
 * added last.
 */
#include "game/generator/scene/GeneratorScene.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tilemap/TileLayerGroup.hpp"
#include "game/generator/scene/GeneratedMap.hpp"
#include "game/generator/scene/OptimizationCore.hpp"
#include "game/levels/GeneratorManager.hpp"
#include "game/levels/LevelStage.hpp"
#include "game/network/ZetNetworkContext.hpp"

void BuildGeneratorScene(engine::Scene& /*scene*/) {
    engine::GameObject& object = engine::GameObject::Create("Map");
    // The map fetches this group from its own object during the build, so it must be there first.
    object.AddComponent<engine::TileLayerGroup>();
    auto& map = object.AddComponent<GeneratedMap>();
    // Every peer builds the level from the complexity and seed the network context carries; a
    // complexity no module serves is built by the nearest module, with a warning.
    if (const Network::ZetNetworkContext* context = Network::ZetNetworkContext::Instance()) {
        // Both settings must be in place before the build, which runs only once.
        map.m_complexity = context->GeneratorComplexity();
        map.m_seed = context->GenerationSeed();
    } else {
        engine::Log::Error("Generator: no network context says which level to build; building level " +
                           std::to_string(map.m_complexity) + ":" + std::to_string(map.m_seed));
    }
    map.Build();
    const CameraBounds::Rect& bounds = map.bounds();
    // A level without a start cell is framed around the middle of its bounds.
    const engine::Vector2 start = map.startPosition().value_or(engine::Vector2{bounds.x, bounds.y});
    engine::Camera& camera = LevelStage::AddPlayFrame(LevelStage::Tiles(), bounds, start);
    camera.gameObject().AddComponent<OptimizationCore>();
    engine::GameObject::Create("GeneratorManager").AddComponent<GeneratorManager>();
}
