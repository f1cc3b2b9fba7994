#pragma once
// The shop items the player owns, by shop catalogue id.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

class JsonRecordReader;

struct UnlockedShop {
    std::vector<std::string> m_items;

    bool ContainsItem(std::string_view id) const;

    static UnlockedShop FromJson(const JsonRecordReader& reader, const UnlockedShop& onWrongType);
    void ToJson(nlohmann::ordered_json& out) const;

    bool operator==(const UnlockedShop&) const = default;
};
