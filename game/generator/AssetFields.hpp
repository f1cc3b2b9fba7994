#pragma once
// Reads the members of one JSON object of a generator asset (a module, a pattern, the generator's
// settings) through the engine's JSON reader. An absent member gives the fallback silently; a member of
// the wrong kind or out of range gives the fallback and an error line naming the asset and the member,
// and marks the read as failed so the caller can refuse the asset.

#include "engine/core/JsonReader.hpp"
#include "engine/core/Vector2.hpp"
#include "game/generator/IntVec2.hpp"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AssetFields {
public:
    // `object` must outlive the reader; `where` names the asset (and the nested record) in log lines.
    AssetFields(const nlohmann::json& object, std::string where);

    const std::string& where() const { return m_where; }
    bool failed() const { return *m_failed; }
    bool Has(std::string_view key) const { return m_reader.Has(m_object, key); }

    int Int(std::string_view key, int fallback) const { return m_reader.Int(m_object, key, fallback, key); }
    float Float(std::string_view key, float fallback) const {
        return m_reader.Float(m_object, key, fallback, key);
    }
    bool Bool(std::string_view key, bool fallback) const {
        return m_reader.Bool(m_object, key, fallback, key);
    }
    std::string String(std::string_view key, std::string_view fallback) const {
        return m_reader.String(m_object, key, fallback, key);
    }
    // [x, y] of whole numbers.
    IntVec2 Cell(std::string_view key, IntVec2 fallback) const;
    // [x, y] of numbers.
    engine::Vector2 Vector(std::string_view key, engine::Vector2 fallback) const;
    std::vector<float> Floats(std::string_view key) const;
    std::vector<std::string> Strings(std::string_view key) const;
    // The nested object or list, or none (an error when present with another kind).
    const nlohmann::json* Object(std::string_view key) const { return m_reader.Object(m_object, key, key); }
    const nlohmann::json* List(std::string_view key) const { return m_reader.List(m_object, key, key); }

    // Reports a fault of this asset that the caller found itself, and marks the read as failed.
    void Fail(std::string_view key, std::string_view what) const;

    // The text of an asset as a JSON object, or none with an error line.
    static std::optional<nlohmann::json> LoadObject(std::string_view name);

private:
    const nlohmann::json& m_object;
    std::string m_where;
    // Shared with the reader's line sink, which marks it.
    std::shared_ptr<bool> m_failed = std::make_shared<bool>(false);
    engine::JsonReader m_reader;
};
