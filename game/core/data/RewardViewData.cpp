/*
 * Looks up chest rewards and builds their catalogue, either from JSON or from the skin catalogue.
 * Fill needs m_playerViewData, which FromJson leaves null, so the caller sets it in between. Fill
 * writes name keys with the "reward." prefix, and FillNames afterwards moves them to "rewards.".
 */
#include "game/core/data/RewardViewData.hpp"

#include "game/core/data/JsonRecordReader.hpp"

#include "engine/core/Log.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

const RewardItemData* RewardViewData::FindRewardById(std::string_view id) const {
    for (const RewardItemData& item : m_items) {
        if (item.m_id == id) {
            // Points into m_items, so it must not be used after Fill or another change that
            // reallocates the list.
            return &item;
        }
    }
    return nullptr;
}

const std::string& RewardViewData::GetTypeKey(RewardType type) const {
    switch (type) {
    case RewardType::Coin:
        return m_coinNameKey;
    case RewardType::Head:
        return m_headNameKey;
    case RewardType::Body:
        return m_bodyNameKey;
    case RewardType::Legs:
        return m_legsNameKey;
    case RewardType::None:
        break;
    }
    // Static because the function returns a reference, which must outlive the call. Values outside
    // the enum end here too.
    static const std::string none;
    engine::Log::Error("RewardViewData::GetTypeKey: reward type " + std::to_string(static_cast<int>(type)) +
                       " has no name key");
    return none;
}

void RewardViewData::Fill() {
    m_items.clear();
    // The old rows are already gone here, so without a skin catalogue the list ends up empty.
    if (!m_playerViewData) {
        return;
    }
    const std::array<std::pair<RewardType, const std::vector<SkinElement>*>, 3> parts{{
        {RewardType::Head, &m_playerViewData->m_heads},
        {RewardType::Body, &m_playerViewData->m_bodies},
        {RewardType::Legs, &m_playerViewData->m_legs},
    }};
    for (const auto& [type, elements] : parts) {
        for (const SkinElement& element : *elements) {
            // An element "hat" becomes a row with id "hat", amount 1, no icon and the key
            // "ui.dialog.chest.reward.hat". No coin rows are made, so earlier ones are lost.
            m_items.push_back({type, element.m_name, {}, 1, std::string(REWARD_KEY_PREFIX) + element.m_name});
        }
    }
}

void RewardViewData::FillNames() {
    for (RewardItemData& item : m_items) {
        std::string& key = item.m_nameKey;
        // Each search resumes after the prefix just written. A key already moved has an "s" where
        // the old prefix has its last dot, so it does not match and a second run changes nothing.
        for (auto at = key.find(REWARD_KEY_PREFIX); at != std::string::npos;
             at = key.find(REWARD_KEY_PREFIX, at + REWARDS_KEY_PREFIX.size())) {
            key.replace(at, REWARD_KEY_PREFIX.size(), REWARDS_KEY_PREFIX);
        }
    }
}

namespace {

// Each name sits at the index of its enumerator's value, so "Head" at 2 casts to RewardType::Head.
// Keep the two in step.
constexpr std::array<std::string_view, 5> REWARD_TYPE_NAMES{"None", "Coin", "Head", "Body", "Legs"};

RewardType ReadRewardType(const JsonRecordReader& reader) {
    const std::string name = reader.String("type", {});
    for (std::size_t i = 0; i < REWARD_TYPE_NAMES.size(); ++i) {
        if (REWARD_TYPE_NAMES[i] == name) {
            return static_cast<RewardType>(i);
        }
    }
    // The row itself stays in the catalogue with type None; an empty name ends here as well.
    engine::Log::Error(reader.where() + ".type \"" + name + "\" is not a reward type; None is used");
    return RewardType::None;
}

RewardItemData ReadRewardItem(const JsonRecordReader& reader) {
    return {ReadRewardType(reader), reader.String("id", {}), reader.String("icon", {}),
            reader.Int("amount", 0), reader.String("name_key", {})};
}

} // namespace

RewardViewData RewardViewData::FromJson(const JsonRecordReader& reader) {
    RewardViewData catalogue;
    catalogue.m_coinNameKey = reader.String("coin_name_key", {});
    catalogue.m_headNameKey = reader.String("head_name_key", {});
    catalogue.m_bodyNameKey = reader.String("body_name_key", {});
    catalogue.m_legsNameKey = reader.String("legs_name_key", {});
    catalogue.m_items = reader.ObjectList<RewardItemData>("items", {}, &ReadRewardItem);
    return catalogue;
}
