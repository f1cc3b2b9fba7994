#pragma once
// The progress part of the saved game: coins, unlocked levels, opened chests and what the player
// owns.

#include "game/core/data/LevelData.hpp"
#include "game/core/data/UnlockedShop.hpp"
#include "game/core/data/UnlockedSkin.hpp"

#include <nlohmann/json_fwd.hpp>

#include <vector>

class JsonRecordReader;

struct Main {
    int m_coins = 0;
    // In unlock order.
    std::vector<LevelData> m_levels;
    // Ids of the chests already opened.
    std::vector<int> m_chests;
    UnlockedSkin m_unlockedSkin;
    UnlockedShop m_unlockedShop;

    static Main FromJson(const JsonRecordReader& reader, const Main& onWrongType);
    void ToJson(nlohmann::ordered_json& out) const;

    bool operator==(const Main&) const = default;
};
