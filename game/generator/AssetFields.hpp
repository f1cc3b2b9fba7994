#pragma once
// Reads the members of one JSON object of a generator asset (a module, a pattern, the generator's
// settings) without trusting it. An absent member gives the fallback silently; a member of the wrong
// kind or out of range gives the fallback and an error line naming the asset and the member, and marks
// the read as failed so the caller can refuse the asset.

#include "engine/core/Vector2.hpp"
#include "game/generator/IntVec2.hpp"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AssetFields {
public:
    // `object` must outlive the reader; `where` names the asset (and the nested record) in log lines.
    AssetFields(const nlohmann::json& object, std::string where);

    const std::string& where() const { return m_where; }
    bool failed() const { return m_failed; }
    bool Has(std::string_view key) const;

    int Int(std::string_view key, int fallback);
    float Float(std::string_view key, float fallback);
    bool Bool(std::string_view key, bool fallback);
    std::string String(std::string_view key, std::string fallback);
    // [x, y] of integers.
    IntVec2 Cell(std::string_view key, IntVec2 fallback);
    // [x, y] of numbers.
    engine::Vector2 Vector(std::string_view key, engine::Vector2 fallback);
    std::vector<float> Floats(std::string_view key);
    std::vector<std::string> Strings(std::string_view key);
    // The nested object or list, or none (an error when present with another kind).
    const nlohmann::json* Object(std::string_view key);
    const nlohmann::json* List(std::string_view key);

    // Reports a fault of this asset that the caller found itself, and marks the read as failed.
    void Fail(std::string_view key, std::string_view what);

    // The text of an asset as a JSON object, or none with an error line.
    static std::optional<nlohmann::json> LoadObject(std::string_view name);

private:
    const nlohmann::json* Find(std::string_view key) const;

    const nlohmann::json& m_object;
    std::string m_where;
    bool m_failed = false;
};
