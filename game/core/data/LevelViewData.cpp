/*
 * Builds the level catalogue, either as numbered authoring entries or from JSON, where loading an
 * entry also loads the map text it names.
 */
#include "game/core/data/LevelViewData.hpp"

#include "game/core/data/JsonRecordReader.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"

#include <nlohmann/json.hpp>

// Replaces the old list: a count of 2 gives "L0" and "L1", and zero or less leaves it empty.
void LevelViewData::FillLevels(int levelCount) {
    m_items.clear();
    for (int i = 0; i < levelCount; ++i) {
        m_items.push_back({i, std::nullopt, "L" + std::to_string(i)});
    }
}

namespace {

LevelItemData ReadLevelItem(const JsonRecordReader& reader) {
    LevelItemData item;
    item.m_id = reader.Int("id", 0);
    item.m_mapSceneName = reader.String("scene", {});
    if (const std::optional<std::string> map = reader.OptionalString("map")) {
        item.m_mapAsset = engine::Resources::LoadText(*map);
        // The entry is kept without its text, so afterwards it looks like a level that names no
        // map.
        if (!item.m_mapAsset) {
            engine::Log::Error(reader.where() + ": the map asset " + *map + " was not found");
        }
    }
    return item;
}

} // namespace

LevelViewData LevelViewData::FromJson(const JsonRecordReader& reader) {
    LevelViewData catalogue;
    catalogue.m_items = reader.ObjectList<LevelItemData>("items", {}, &ReadLevelItem);
    return catalogue;
}
