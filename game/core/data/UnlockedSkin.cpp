/*
 * Converts the owned skin parts to and from JSON. The member names are singular, "head" for
 * m_heads, though each holds a list, and both directions must agree on them.
 */
#include "game/core/data/UnlockedSkin.hpp"

#include "game/core/data/JsonRecordReader.hpp"

#include <nlohmann/json.hpp>

UnlockedSkin UnlockedSkin::FromJson(const JsonRecordReader& reader, const UnlockedSkin& onWrongType) {
    UnlockedSkin skin;
    skin.m_heads = reader.StringList("head", onWrongType.m_heads);
    skin.m_bodies = reader.StringList("body", onWrongType.m_bodies);
    skin.m_legs = reader.StringList("legs", onWrongType.m_legs);
    skin.m_trails = reader.StringList("trail", onWrongType.m_trails);
    return skin;
}

void UnlockedSkin::ToJson(nlohmann::ordered_json& out) const {
    out = nlohmann::ordered_json::object();
    // An empty list is written as [], not null.
    out["head"] = m_heads;
    out["body"] = m_bodies;
    out["legs"] = m_legs;
    out["trail"] = m_trails;
}
