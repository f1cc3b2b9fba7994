#include "game/scenes/GameContent.hpp"

#include "engine/core/SceneManager.hpp"
#include "game/core/data/Context.hpp"
#include "game/effects/SceneEffects.hpp"
#include "game/levels/HomeScene.hpp"
#include "game/levels/LevelStage.hpp"
#include "game/levels/SceneLoaderScene.hpp"
#include "game/player/PlayerTemplate.hpp"
#include "game/scenes/SceneBuilders.hpp"
#include "game/ui/dialogs/DialogSystem.hpp"
#include "game/world/Exit.hpp"

void RegisterGameContent() {
    Context::RegisterTemplate();
    engine::SceneManager::Register("SceneLoader", BuildSceneLoader);
    engine::SceneManager::Register("Home", BuildHome);
    engine::SceneManager::Register("Playground", BuildPlayground);
    engine::SceneManager::Register("PlayerPlayground", BuildPlayerPlayground);
    RegisterPlayerTemplate();
    SceneEffects::RegisterTemplate();
    DialogSystem::RegisterTemplates();
    LevelStage::RegisterTemplates();
    Exit::RegisterTemplate();
}

std::string_view StartSceneName() {
    return "SceneLoader";
}
