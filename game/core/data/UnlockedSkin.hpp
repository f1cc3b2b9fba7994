#pragma once
// The skin parts the player owns, each list holding element names of the skin catalogue.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

class JsonRecordReader;

struct UnlockedSkin {
    std::vector<std::string> m_heads;
    std::vector<std::string> m_bodies;
    std::vector<std::string> m_legs;
    std::vector<std::string> m_trails;

    // Members absent from the object are empty; members of the wrong type keep `onWrongType`'s.
    static UnlockedSkin FromJson(const JsonRecordReader& reader, const UnlockedSkin& onWrongType);
    void ToJson(nlohmann::ordered_json& out) const;

    bool operator==(const UnlockedSkin&) const = default;
};
