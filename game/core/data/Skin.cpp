/*
 * Converts the worn skin to and from JSON, one element name per part, with reading falling back on
 * the matching part of onWrongType.
 */
#include "game/core/data/Skin.hpp"

#include "game/core/data/JsonRecordReader.hpp"

#include <nlohmann/json.hpp>

Skin Skin::FromJson(const JsonRecordReader& reader, const Skin& onWrongType) {
    Skin skin;
    skin.m_head = reader.String("head", onWrongType.m_head);
    skin.m_body = reader.String("body", onWrongType.m_body);
    skin.m_legs = reader.String("legs", onWrongType.m_legs);
    skin.m_trail = reader.String("trail", onWrongType.m_trail);
    return skin;
}

namespace {

// Gives an unworn part as null; assigning the empty string directly would write "" instead.
nlohmann::ordered_json NameOrNull(const std::string& name) {
    return name.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(name);
}

} // namespace

void Skin::ToJson(nlohmann::ordered_json& out) const {
    out = nlohmann::ordered_json::object();
    out["head"] = NameOrNull(m_head);
    out["body"] = NameOrNull(m_body);
    out["legs"] = NameOrNull(m_legs);
    out["trail"] = NameOrNull(m_trail);
}
