/*
 * Changes the saved game in memory and converts it to and from JSON. Coin changes store the new
 * balance before raising the event, so listeners that read it see the new value. All reading goes
 * through Overlay: FromJson applies it to an empty record, PopulateFromJson to one that already
 * holds values.
 */
#include "game/core/data/Data.hpp"

#include "game/core/bus/Events.hpp"
#include "game/core/bus/Messenger.hpp"
#include "game/core/data/JsonRecordReader.hpp"

#include "engine/core/Log.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace {

int SaturatingAdd(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) {
        return sum;
    }
    // An addition overflows only when both operands have the same sign, so the sign of b tells
    // which limit was passed: 2147483647 + 1 stays 2147483647.
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

int SaturatingSubtract(int a, int b) {
    int difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) {
        return difference;
    }
    // Taking away a negative number can only overflow upwards, hence the reversed test: 2147483647
    // - (-1) stays 2147483647.
    return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

} // namespace

Data::Data(::Main main, ::Skin skin, ::Settings settings)
    : m_main(std::move(main)), m_skin(std::move(skin)), m_settings(settings) {}

// Hands out a copy, so changing the result does not change the saved game.
std::optional<LevelData> Data::FindLevelDataById(int levelId) const {
    const auto it = std::find_if(m_main.m_levels.begin(), m_main.m_levels.end(),
                                 [levelId](const LevelData& level) { return level.m_id == levelId; });
    if (it == m_main.m_levels.end()) {
        return std::nullopt;
    }
    return *it;
}

bool Data::IsChestWasOpened(int chestId) const {
    return std::find(m_main.m_chests.begin(), m_main.m_chests.end(), chestId) != m_main.m_chests.end();
}

bool Data::Buy(int price) {
    // A price equal to the balance is accepted: 100 coins and a price of 100 leave 0.
    if (m_main.m_coins < price) {
        return false;
    }
    m_main.m_coins = SaturatingSubtract(m_main.m_coins, price);
    Messenger::Invoke(Events::OnCoinValueChanged);
    return true;
}

bool Data::UnlockItem(const std::string& id) {
    if (m_main.m_unlockedShop.ContainsItem(id)) {
        engine::Log::Warning("Data::ShopData already contains item" + id);
        return false;
    }
    m_main.m_unlockedShop.m_items.push_back(id);
    return true;
}

bool Data::ContainsItem(std::string_view id) const {
    return m_main.m_unlockedShop.ContainsItem(id);
}

void Data::AddCoins(int value) {
    m_main.m_coins = SaturatingAdd(m_main.m_coins, value);
    Messenger::Invoke(Events::OnCoinValueChanged);
}

void Data::ToJson(nlohmann::ordered_json& out) const {
    // The ordered JSON type keeps insertion order, so the members are written as main, skin,
    // settings.
    out = nlohmann::ordered_json::object();
    m_main.ToJson(out["main"]);
    m_skin.ToJson(out["skin"]);
    m_settings.ToJson(out["settings"]);
}

void Data::Overlay(const nlohmann::json& root, const std::string& where) {
    if (!root.is_object()) {
        JsonRecordReader::LogWrongType(where, root, "an object");
        return;
    }
    // Absent top-level members keep this record's values, so they are the fallback for both cases.
    const JsonRecordReader reader(root, where);
    // The test is needed because Record answers an absent member with an empty record, which would
    // wipe the progress held here. With {"main": 5} the member is present but of the wrong type,
    // so the error is logged and m_main stays.
    if (root.contains("main")) {
        m_main = reader.Record("main", m_main, &::Main::FromJson);
    }
    if (root.contains("skin")) {
        m_skin = reader.Record("skin", m_skin, &::Skin::FromJson);
    }
    if (root.contains("settings")) {
        m_settings = reader.Record("settings", m_settings, &::Settings::FromJson);
    }
}

Data Data::FromJson(const nlohmann::json& root, const std::string& where) {
    Data data;
    data.Overlay(root, where);
    return data;
}

void to_json(nlohmann::ordered_json& out, const Data& data) {
    data.ToJson(out);
}

void from_json(const nlohmann::json& root, Data& data) {
    data = Data::FromJson(root, "saved game:");
}

void PopulateFromJson(const nlohmann::json& root, Data& data, const std::string& where) {
    data.Overlay(root, where);
}
