#pragma once

#include "engine/core/Color.hpp"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace engine {

// Reads the fields of a skeleton file defensively: a missing field gives its default, a field of the
// wrong type gives its default and a logged error that names the file, the element and the field, so a
// broken file still loads as far as it can.
class JsonFieldReader {
public:
    // `file` opens every error line, e.g. "Skeleton 'player'".
    explicit JsonFieldReader(std::string file) : m_file(std::move(file)) {}

    // Logs "<file>: <what>".
    void Error(std::string_view what) const;

    // `where` names the element for the error line, e.g. "bone 'hip'".
    float Number(const nlohmann::json& object, const char* key, float fallback, std::string_view where) const;
    int Integer(const nlohmann::json& object, const char* key, int fallback, std::string_view where) const;
    std::string String(const nlohmann::json& object, const char* key, std::string_view fallback,
                       std::string_view where) const;
    // "#RRGGBB" or "#RRGGBBAA".
    Color ColorField(const nlohmann::json& object, const char* key, std::string_view where) const;
    // The member if it is of the kind asked for; none (with an error when present but of another kind).
    const nlohmann::json* Array(const nlohmann::json& object, const char* key, std::string_view where) const;
    const nlohmann::json* Object(const nlohmann::json& object, const char* key, std::string_view where) const;

private:
    const nlohmann::json* Member(const nlohmann::json& object, const char* key) const;
    const nlohmann::json* Typed(const nlohmann::json& object, const char* key,
                                bool (nlohmann::json::*isKind)() const noexcept, const char* expected,
                                std::string_view where) const;
    void WrongType(const char* key, const char* expected, std::string_view where) const;

    std::string m_file;
};

} // namespace engine
