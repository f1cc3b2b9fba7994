#pragma once
// The chest reward catalogue: the rows a chest may pay (coins or a skin part) and the localization
// keys that name each kind of reward.

#include "game/core/data/PlayerViewData.hpp"
#include "game/core/data/RewardType.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class JsonRecordReader;

struct RewardItemData {
    RewardType m_rewardType = RewardType::None;
    // A skin element name for skin parts, a name of its own ("coin_25") for coin rows.
    std::string m_id;
    // Name of the icon sprite.
    std::string m_icon;
    int m_amount = 0;
    std::string m_nameKey;
};

struct RewardViewData {
    std::string m_coinNameKey;
    std::string m_headNameKey;
    std::string m_bodyNameKey;
    std::string m_legsNameKey;
    std::shared_ptr<const PlayerViewData> m_playerViewData;
    std::vector<RewardItemData> m_items;

    static constexpr std::string_view REWARD_KEY_PREFIX = "ui.dialog.chest.reward.";
    static constexpr std::string_view REWARDS_KEY_PREFIX = "ui.dialog.chest.rewards.";

    // The first row with that id, or nullptr.
    const RewardItemData* FindRewardById(std::string_view id) const;
    // The name key of a reward type. `None` names nothing: an error is logged and the key is empty.
    const std::string& GetTypeKey(RewardType type) const;

    // Authoring: one row per head, then per body, then per legs element of the skin catalogue.
    void Fill();
    // Authoring: moves every name key from the "reward." prefix to the "rewards." prefix.
    void FillNames();

    // The catalogue asset {"coin_name_key", "head_name_key", "body_name_key", "legs_name_key",
    // "items": [{"type": "Coin", "id", "icon", "amount", "name_key"}]}; the skin catalogue is set
    // by the caller.
    static RewardViewData FromJson(const JsonRecordReader& reader);
};
