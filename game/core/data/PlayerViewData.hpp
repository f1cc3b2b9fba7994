#pragma once
// The skin catalogue: every head, body, legs and trail element the player can wear, with its price
// in coins. Element names are the names the character's skeleton skins are built from.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class JsonRecordReader;

struct SkinElement {
    std::string m_name;
    int m_price = 0;
};

struct TrailElement {
    std::string m_name;
    int m_price = 0;
    // Name of the object template of the trail effect; empty for none.
    std::string m_trail;
};

struct PlayerViewData {
    std::vector<SkinElement> m_heads;
    std::vector<SkinElement> m_bodies;
    std::vector<SkinElement> m_legs;
    std::vector<TrailElement> m_trails;

    // The trail template of the first trail element with that name, or none.
    std::optional<std::string> GetTrail(std::string_view trailName) const;

    // The catalogue asset {"heads": [{"name", "price"}], "bodies", "legs",
    // "trails": [{"name", "price", "template"}]}.
    static PlayerViewData FromJson(const JsonRecordReader& reader);
};
