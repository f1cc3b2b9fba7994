#pragma once
// The level catalogue: the hand-made levels in play order, each with the scene that plays it and,
// for levels stored as map text, that text.

#include "engine/core/TextAsset.hpp"

#include <optional>
#include <string>
#include <vector>

class JsonRecordReader;

struct LevelItemData {
    int m_id = 0;
    // The level's map text, or none for a level that is a scene of its own.
    std::optional<engine::TextAsset> m_mapAsset;
    std::string m_mapSceneName;
};

struct LevelViewData {
    std::vector<LevelItemData> m_items;

    // Authoring: entries with ids 0 .. levelCount - 1 and scene names "L0", "L1", ...
    void FillLevels(int levelCount);

    // The catalogue asset {"items": [{"id": 0, "scene": "L0", "map": null or a text asset name}]}.
    static LevelViewData FromJson(const JsonRecordReader& reader);
};
