#pragma once
// The shop catalogue: items bought with coins that switch objects in the host's levels.

#include <string>
#include <vector>

class JsonRecordReader;

struct ShopItemData {
    std::string m_id;
    // Name of the icon sprite.
    std::string m_icon;
    int m_price = 0;
    std::string m_nameKey;
    std::string m_descriptionKey;
};

struct ShopViewData {
    std::vector<ShopItemData> m_items;

    // The catalogue asset {"items": [{"id", "icon", "price", "name_key", "description_key"}]}.
    static ShopViewData FromJson(const JsonRecordReader& reader);
};
