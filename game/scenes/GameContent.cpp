#include "game/scenes/GameContent.hpp"

#include "engine/core/SceneManager.hpp"
#include "game/core/Context.hpp"
#include "game/scenes/SceneBuilders.hpp"

void RegisterGameContent() {
    Context::RegisterTemplate();
    engine::SceneManager::Register("SceneLoader", BuildSceneLoader);
    engine::SceneManager::Register("Playground", BuildPlayground);
}

std::string_view StartSceneName() {
    return "SceneLoader";
}
