#pragma once
// Text assets that hold JSON: the catalogues and the context template's saved-game defaults.

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

class JsonAsset {
public:
    // The asset's JSON object, or nothing (with an error logged) when the asset is missing, is not
    // valid JSON or does not hold an object.
    static std::optional<nlohmann::json> LoadObject(std::string_view name);
};
