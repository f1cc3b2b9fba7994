/*
 * Converts the progress record to and from JSON, leaving the nested skin and shop records to their
 * own FromJson and ToJson. Reading hands the reader the matching member of onWrongType as each
 * fallback. Both directions must use the same member names, or saved progress is not found again.
 */
#include "game/core/data/Main.hpp"

#include "game/core/data/JsonRecordReader.hpp"

#include <nlohmann/json.hpp>

namespace {

// A level entry must hold an integer id to mean anything; one that does not is left out rather
// than read as level 0.
std::optional<LevelData> ReadLevel(const nlohmann::json& element, const std::string& where) {
    if (!element.is_object()) {
        JsonRecordReader::LogWrongType(where, element, "an object", JsonRecordReader::LEFT_OUT);
        return std::nullopt;
    }
    const auto id = element.find("id");
    // An object with no "id" member takes LevelData's default, 0.
    if (id == element.end()) {
        return LevelData{};
    }
    if (const std::optional<int> value = JsonRecordReader::IntElement(*id, where + ".id")) {
        return LevelData{*value};
    }
    return std::nullopt;
}

} // namespace

Main Main::FromJson(const JsonRecordReader& reader, const Main& onWrongType) {
    Main main;
    main.m_coins = reader.Int("coins", onWrongType.m_coins);
    main.m_levels = reader.List("unlocked_levels", onWrongType.m_levels, &ReadLevel);
    main.m_chests = reader.IntList("unlocked_chests", onWrongType.m_chests);
    main.m_unlockedSkin = reader.Record("unlocked_skin", onWrongType.m_unlockedSkin, &UnlockedSkin::FromJson);
    main.m_unlockedShop = reader.Record("unlocked_shop", onWrongType.m_unlockedShop, &UnlockedShop::FromJson);
    return main;
}

void Main::ToJson(nlohmann::ordered_json& out) const {
    out = nlohmann::ordered_json::object();
    out["coins"] = m_coins;
    // ordered_json keeps its members in a vector, so adding a member can move the earlier ones.
    // The levels reference is therefore used up before the next member is added to out.
    auto& levels = out["unlocked_levels"] = nlohmann::ordered_json::array();
    for (const LevelData& level : m_levels) {
        levels.push_back({{"id", level.m_id}});
    }
    out["unlocked_chests"] = m_chests;
    m_unlockedSkin.ToJson(out["unlocked_skin"]);
    m_unlockedShop.ToJson(out["unlocked_shop"]);
}
