#include "game/core/data/JsonAsset.hpp"

#include "game/core/data/Data.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"

std::optional<nlohmann::json> JsonAsset::LoadObject(std::string_view name) {
    const std::optional<engine::TextAsset> asset = engine::Resources::LoadText(name);
    if (!asset) {
        engine::Log::Error("JsonAsset: the asset " + std::string(name) + " was not found");
        return std::nullopt;
    }
    nlohmann::json root = nlohmann::json::parse(asset->text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error("JsonAsset: the asset " + std::string(name) + " does not hold a JSON object");
        return std::nullopt;
    }
    return root;
}

Data JsonAsset::LoadData(std::string_view name) {
    const std::optional<nlohmann::json> root = LoadObject(name);
    if (!root) {
        return Data{};
    }
    return Data::FromJson(*root, std::string(name) + ":");
}
