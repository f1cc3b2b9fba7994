/*
 * Routes a scene change through the loader scene and keeps the requested name for later queries.
 */
#include "game/core/singletons/Scenes.hpp"

#include "game/core/bus/Mail.hpp"
#include "game/core/bus/MailKeys.hpp"

#include "engine/core/Engine.hpp"

void Scenes::LoadScene(std::string_view scene) {
    // Posted before the loader scene is requested, so the name is already waiting when that
    // scene's code runs.
    Mail::AddPackage(SCENE_LOADER, MailKeys::LOADING_SCENE, std::string(scene));
    engine::Engine::Get().scenes().LoadScene(SCENE_LOADER);
    current() = std::string(scene);
}

const std::optional<std::string>& Scenes::CurrentScene() {
    return current();
}

std::optional<std::string>& Scenes::current() {
    static std::optional<std::string> scene;
    return scene;
}
