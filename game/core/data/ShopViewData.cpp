/*
 * Reads the shop catalogue from JSON, one ShopItemData per item.
 */
#include "game/core/data/ShopViewData.hpp"

#include "game/core/data/JsonRecordReader.hpp"

#include <nlohmann/json.hpp>

namespace {

ShopItemData ReadShopItem(const JsonRecordReader& reader) {
    // Filled by position: four of the five members are strings, so a changed order would compile
    // and mix them up.
    return {reader.String("id", {}), reader.String("icon", {}), reader.Int("price", 0),
            reader.String("name_key", {}), reader.String("description_key", {})};
}

} // namespace

ShopViewData ShopViewData::FromJson(const JsonRecordReader& reader) {
    ShopViewData catalogue;
    catalogue.m_items = reader.ObjectList<ShopItemData>("items", {}, &ReadShopItem);
    return catalogue;
}
