#pragma once
// The skin the player wears: one element name of the skin catalogue per part. An empty name means
// no element and is written as null.

#include <nlohmann/json_fwd.hpp>

#include <string>

class JsonRecordReader;

struct Skin {
    std::string m_head;
    std::string m_body;
    std::string m_legs;
    std::string m_trail;

    static Skin FromJson(const JsonRecordReader& reader, const Skin& onWrongType);
    void ToJson(nlohmann::ordered_json& out) const;

    bool operator==(const Skin&) const = default;
};
