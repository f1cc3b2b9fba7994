#pragma once
// Text assets that hold JSON: the catalogues and the context template's saved-game defaults.

#include "game/core/data/JsonRecordReader.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

class Data;

class JsonAsset {
public:
    // The asset's JSON object, or nothing (with an error logged) when the asset is missing, is not
    // valid JSON or does not hold an object.
    static std::optional<nlohmann::json> LoadObject(std::string_view name);

    // A catalogue record read by `T::FromJson`; the empty record when the asset cannot be read.
    template <class T> static T LoadRecord(std::string_view name) {
        const std::optional<nlohmann::json> root = LoadObject(name);
        if (!root) {
            return T{};
        }
        return T::FromJson(JsonRecordReader(*root, std::string(name) + ":"));
    }

    // A saved-game record in the format of "data.bin"; the zero record when it cannot be read.
    static Data LoadData(std::string_view name);
};
