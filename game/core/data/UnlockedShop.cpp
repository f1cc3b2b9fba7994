/*
 * Holds the list of owned shop items, answers whether an id is in it, and converts it to and from
 * JSON.
 */
#include "game/core/data/UnlockedShop.hpp"

#include "game/core/data/JsonRecordReader.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

bool UnlockedShop::ContainsItem(std::string_view id) const {
    // Scans the list for an exact, case-sensitive match, so duplicates do no harm.
    return std::find(m_items.begin(), m_items.end(), id) != m_items.end();
}

UnlockedShop UnlockedShop::FromJson(const JsonRecordReader& reader, const UnlockedShop& onWrongType) {
    UnlockedShop shop;
    shop.m_items = reader.StringList("items", onWrongType.m_items);
    return shop;
}

void UnlockedShop::ToJson(nlohmann::ordered_json& out) const {
    out = nlohmann::ordered_json::object();
    out["items"] = m_items;
}
