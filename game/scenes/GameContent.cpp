/*
 * Fills the engine's registries by name: scenes go to the SceneManager as builder functions, and
 * object templates are registered by the classes and modules that own them. Nothing is built here;
 * a builder runs when its scene is loaded and may then instantiate templates by name, as the enemy
 * playground does. The start scene's name is handed out separately, and it has to be one of the
 * names registered here.
 */
#include "game/scenes/GameContent.hpp"

#include "engine/core/SceneManager.hpp"
#include "game/core/data/Context.hpp"
#include "game/core/singletons/Scenes.hpp"
#include "game/editor/MapEditorScene.hpp"
#include "game/effects/SceneEffects.hpp"
#include "game/enemies/EnemyTemplates.hpp"
#include "game/levels/LevelScenes.hpp"
#include "game/levels/LevelStage.hpp"
#include "game/generator/scene/GeneratorScene.hpp"
#include "game/levels/SceneLoaderScene.hpp"
#include "game/network/ZetNetworkContext.hpp"
#include "game/player/PlayerTemplate.hpp"
#include "game/scenes/SceneBuilders.hpp"
#include "game/ui/dialogs/DialogSystem.hpp"
#include "game/world/WorldTemplates.hpp"
#include "game/world/collectibles/AdsChest.hpp"
#include "game/world/collectibles/Chest.hpp"
#include "game/world/collectibles/Coin.hpp"
#include "game/world/collectibles/Scoreboard.hpp"
#include "game/world/mechanisms/Distributor.hpp"
#include "game/world/mechanisms/Door.hpp"
#include "game/world/mechanisms/Exit.hpp"
#include "game/world/mechanisms/Fun.hpp"
#include "game/world/mechanisms/LiftEngine.hpp"
#include "game/world/mechanisms/Ring.hpp"
#include "game/world/mechanisms/Terminal.hpp"

// Scenes come before templates in this list, yet scene builders depend on templates. That works
// because the builders are only passed as functions here, so the whole list has to finish before
// the first scene is loaded.
void RegisterGameContent() {
    Context::RegisterTemplate();
    // This key must stay equal to the string StartSceneName returns.
    engine::SceneManager::Register("SceneLoader", BuildSceneLoader);
    engine::SceneManager::Register(std::string(Scenes::HOME), BuildHome);
    engine::SceneManager::Register(std::string(Scenes::GAME), BuildGame);
    engine::SceneManager::Register(std::string(Scenes::POST_LEVEL), BuildPostLevel);
    engine::SceneManager::Register(std::string(Scenes::GENERATOR), BuildGeneratorScene);
    engine::SceneManager::Register(std::string(Scenes::MAP_EDITOR), BuildMapEditor);
    engine::SceneManager::Register(std::string(Scenes::MAP_TEST), BuildMapTest);
    engine::SceneManager::Register("Playground", BuildPlayground);
    engine::SceneManager::Register("PlayerPlayground", BuildPlayerPlayground);
    engine::SceneManager::Register("WorldPlayground", BuildWorldPlayground);
    engine::SceneManager::Register("EnemyPlayground", BuildEnemyPlayground);
    // Also names the game's layers before it registers the "Player" template.
    RegisterPlayerTemplate();
    RegisterWorldTemplates();
    RegisterEnemyTemplates();
    SceneEffects::RegisterTemplate();
    // The map editor supplies its own windows, which the dialog system takes in along with its
    // templates.
    DialogSystem::RegisterTemplates(MapEditorContent::Windows());
    MapEditorContent::RegisterTemplates();
    LevelStage::RegisterTemplates();
    Exit::RegisterTemplate();
    Coin::RegisterTemplate();
    Chest::RegisterTemplate();
    AdsChest::RegisterTemplate();
    Scoreboard::RegisterTemplate();
    Door::RegisterTemplates();
    Distributor::RegisterTemplates();
    Terminal::RegisterTemplate();
    Ring::RegisterTemplate();
    LiftEngine::RegisterTemplates();
    Fun::RegisterTemplate();
    Network::ZetNetworkContext::RegisterTemplate();
}

std::string_view StartSceneName() {
    // Spelled out here and in RegisterGameContent, so a rename has to change both.
    return "SceneLoader";
}
