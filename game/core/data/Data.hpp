#pragma once
// The saved game: progress, the skin worn and the player's settings.
//
// It exists once, in the game context, and is written to disk only by `Context::Save()`; the
// operations here change it in memory and the caller saves. On disk it is the JSON object
// {"main": ..., "skin": ..., "settings": ...}. Reading overlays a file onto a record: a top-level
// member that is absent keeps the record's value, one that is present replaces it as a whole (its
// own absent members taking zero values), and a value of the wrong type is logged and keeps what
// the record held, so a damaged field never costs the rest of the saved game.

#include "game/core/data/LevelData.hpp"
#include "game/core/data/Main.hpp"
#include "game/core/data/Settings.hpp"
#include "game/core/data/Skin.hpp"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

class Data {
public:
    Data() = default;
    Data(::Main main, ::Skin skin, ::Settings settings);

    const ::Main& Main() const { return m_main; }
    // For the code that grows the owned lists (levels, chests, skin parts, shop items).
    ::Main& MutableMain() { return m_main; }
    const ::Skin& Skin() const { return m_skin; }
    const ::Settings& Settings() const { return m_settings; }

    std::optional<LevelData> FindLevelDataById(int levelId) const;
    bool IsChestWasOpened(int chestId) const;
    // Pays `price` when the balance covers it and raises `OnCoinValueChanged`; false, with no change
    // and no event, when it does not.
    bool Buy(int price);
    // Adds a shop item; false with a warning when it is already owned.
    bool UnlockItem(const std::string& id);
    bool ContainsItem(std::string_view id) const;
    // Adds (or, when negative, takes) coins and raises `OnCoinValueChanged`. The balance saturates
    // at the limits of a 32-bit integer instead of wrapping around.
    void AddCoins(int value);
    void SetSkin(const ::Skin& skin) { m_skin = skin; }
    void SetSettings(const ::Settings& settings) { m_settings = settings; }

    void ToJson(nlohmann::ordered_json& out) const;
    // Overlays a saved game's root object onto this record (see above). `where` names the source in
    // log lines ("data.bin:").
    void Overlay(const nlohmann::json& root, const std::string& where);
    // A record built from a saved game's root object alone: what it lacks takes zero values.
    static Data FromJson(const nlohmann::json& root, const std::string& where);

    bool operator==(const Data&) const = default;

private:
    ::Main m_main;
    ::Skin m_skin;
    ::Settings m_settings;
};

// The hooks the file layer (`SaveUtils`) uses for any record it saves, loads or overlays.
void to_json(nlohmann::ordered_json& out, const Data& data);
void from_json(const nlohmann::json& root, Data& data);
void PopulateFromJson(const nlohmann::json& root, Data& data, const std::string& where);
