#include "game/scenes/GameContent.hpp"

#include "engine/core/SceneManager.hpp"
#include "game/core/data/Context.hpp"
#include "game/core/singletons/Scenes.hpp"
#include "game/effects/SceneEffects.hpp"
#include "game/generator/scene/GeneratorScene.hpp"
#include "game/levels/SceneLoaderScene.hpp"
#include "game/player/PlayerTemplate.hpp"
#include "game/scenes/SceneBuilders.hpp"

void RegisterGameContent() {
    Context::RegisterTemplate();
    engine::SceneManager::Register("SceneLoader", BuildSceneLoader);
    engine::SceneManager::Register("Playground", BuildPlayground);
    engine::SceneManager::Register("PlayerPlayground", BuildPlayerPlayground);
    engine::SceneManager::Register(std::string(Scenes::GENERATOR), BuildGeneratorScene);
    RegisterPlayerTemplate();
    SceneEffects::RegisterTemplate();
    RegisterGeneratorTemplates();
}

std::string_view StartSceneName() {
    return "SceneLoader";
}
