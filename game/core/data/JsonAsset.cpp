/*
 * Turns a named text asset into a parsed JSON object, and the saved-game defaults into a record. A
 * missing asset and text that is no JSON object are both logged here by name, so callers only have
 * to choose their empty result.
 */
#include "game/core/data/JsonAsset.hpp"

#include "game/core/data/Data.hpp"

#include "engine/core/JsonReader.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"

std::optional<nlohmann::json> JsonAsset::LoadObject(std::string_view name) {
    const std::optional<engine::TextAsset> asset = engine::Resources::LoadText(name);
    if (!asset) {
        engine::Log::Error("JsonAsset: the asset " + std::string(name) + " was not found");
        return std::nullopt;
    }
    engine::ReadResult<nlohmann::json> root = engine::JsonReader::ParseObject(asset->text, std::string(name));
    if (!root) {
        engine::Log::Error("JsonAsset: the asset " + std::string(name) + " does not hold a JSON object");
        return std::nullopt;
    }
    // Moving hands over the parsed tree without copying it.
    return std::move(*root);
}

Data JsonAsset::LoadData(std::string_view name) {
    const std::optional<nlohmann::json> root = LoadObject(name);
    if (!root) {
        return Data{};
    }
    return Data::FromJson(*root, std::string(name) + ":");
}
