#pragma once
// Keys of scene mail that more than one place names.

#include <string_view>

struct MailKeys {
    static constexpr std::string_view LOADING_SCENE = "LoadingScene";
    static constexpr std::string_view COINS = "Coins";
    static constexpr std::string_view DEATHS = "Deaths";
    static constexpr std::string_view TIME = "Time";
    static constexpr std::string_view ENEMIES = "Enemies";
    // The summary's "continue" goes home: there is no level after this one.
    static constexpr std::string_view END = "End";
    static constexpr std::string_view IS_GENERATOR = "isGenerator";
    static constexpr std::string_view LEVEL_NUMBER = "LevelNumber";
    static constexpr std::string_view COMPLEXITY = "Complexity";
    static constexpr std::string_view MAP_ASSET = "MapAsset";
    static constexpr std::string_view MAP_PATH = "MapPath";
    // The cell a map test from the editor starts the player in, instead of the map's start marker.
    static constexpr std::string_view MAP_START_X = "MapStartX";
    static constexpr std::string_view MAP_START_Y = "MapStartY";
    static constexpr std::string_view MAP_SCENE_NAME = "MapSceneName";
};
