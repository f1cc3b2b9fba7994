#pragma once
// The names of the game's scenes and the switch through the loader scene. Hand-made levels have
// scene names of their own, given by the level catalogue.

#include <optional>
#include <string>
#include <string_view>

class Scenes {
public:
    static constexpr std::string_view GAME = "Game";
    static constexpr std::string_view HOME = "Home";
    static constexpr std::string_view GENERATOR = "Generator";
    static constexpr std::string_view POST_LEVEL = "PostLevel";
    static constexpr std::string_view MAP_EDITOR = "MapEditor";
    static constexpr std::string_view MAP_TEST = "MapTest";
    static constexpr std::string_view SCENE_LOADER = "SceneLoader";

    // Leaves the target's name in the mail of the loader scene, replaces all loaded scenes with the
    // loader scene, and remembers the target as the current scene.
    static void LoadScene(std::string_view scene);
    // The last scene asked for through LoadScene; none before the first request.
    static const std::optional<std::string>& CurrentScene();

private:
    static std::optional<std::string>& current();
};
