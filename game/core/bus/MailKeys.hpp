#pragma once
// Keys of scene mail that more than one place names. Other keys ("Time", "Enemies", "End",
// "isGenerator", "LevelNumber", "Complexity", "MapPath") are written where they are used.

#include <string_view>

struct MailKeys {
    static constexpr std::string_view LOADING_SCENE = "LoadingScene";
    static constexpr std::string_view COINS = "Coins";
    static constexpr std::string_view DEATHS = "Deaths";
    static constexpr std::string_view MAP_ASSET = "MapAsset";
    static constexpr std::string_view MAP_SCENE_NAME = "MapSceneName";
};
