#include "game/scenes/GameContent.hpp"

#include "engine/core/SceneManager.hpp"
#include "game/core/data/Context.hpp"
#include "game/effects/SceneEffects.hpp"
#include "game/levels/SceneLoaderScene.hpp"
#include "game/network/ZetNetworkContext.hpp"
#include "game/player/PlayerTemplate.hpp"
#include "game/scenes/SceneBuilders.hpp"
#include "game/world/WorldTemplates.hpp"

void RegisterGameContent() {
    Context::RegisterTemplate();
    engine::SceneManager::Register("SceneLoader", BuildSceneLoader);
    engine::SceneManager::Register("Playground", BuildPlayground);
    engine::SceneManager::Register("PlayerPlayground", BuildPlayerPlayground);
    engine::SceneManager::Register("WorldPlayground", BuildWorldPlayground);
    RegisterPlayerTemplate();
    RegisterWorldTemplates();
    SceneEffects::RegisterTemplate();
    Network::ZetNetworkContext::RegisterTemplate();
}

std::string_view StartSceneName() {
    return "SceneLoader";
}
