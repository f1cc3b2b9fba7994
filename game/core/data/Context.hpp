#pragma once
// The game context: the one persistent object that holds the player's saved game for the whole run,
// together with the read-only catalogues of what exists (levels, skins, chest rewards, shop items).
//
// It is made on first use from the object template "Context", whose builder reads the catalogues
// and the saved-game defaults from assets/catalogues. When created it runs the start-up steps of the
// other subsystems (ContextStartup), keeps the screen awake and loads "data.bin" from the persistent
// data folder over the template's defaults. The saved game exists only here and is written only by
// `Save()`, which callers invoke after each change.

#include "game/core/data/Data.hpp"
#include "game/core/data/LevelViewData.hpp"
#include "game/core/data/PlayerViewData.hpp"
#include "game/core/data/RewardViewData.hpp"
#include "game/core/data/ShopViewData.hpp"
#include "game/core/singletons/IsSingleton.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

class Context : public IsSingleton<Context> {
public:
    static constexpr std::string_view DATA_PATH = "data.bin";
    static constexpr std::string_view TEMPLATE_NAME = "Context";

    // Registers the object template "Context" with the engine's resources.
    static void RegisterTemplate();

    // The instance's fields, creating the instance on first use.
    static ::Data& Data() { return Instance()->m_data; }
    static const ::ShopViewData& ShopViewData() { return Instance()->m_shopViewData; }
    static const ::LevelViewData& LevelViewData() { return Instance()->m_levelViewData; }
    static const ::PlayerViewData& PlayerViewData() { return *Instance()->m_playerViewData; }
    static const ::RewardViewData& RewardViewData() { return Instance()->m_rewardViewData; }
    // Name of the player's object template.
    static const std::string& PlayerPfb() { return Instance()->m_playerPfb; }

    void Awake() override;

    // The saved game becomes a copy of the template's defaults with "data.bin" overlaid when it exists.
    void Load();
    // Writes the saved game to "data.bin", replacing the file atomically; false when it failed.
    bool Save() const;
    bool Delete() const;
    // Replaces the saved game with the cloud's copy; only while the player is signed in.
    void LoadFromCloud(const std::string& filename, std::function<void(bool)> callback);
    // Saves locally and hands the saved game to the cloud; only while the player is signed in.
    void SaveToCloud(const std::string& filename, std::vector<std::uint8_t> pngData,
                     std::function<void(bool)> callback);

    bool OpenLevel(int levelId);
    // Unlocks the catalogue's level after the current one.
    bool OpenNextLevel();
    bool OpenChest(int chestId);
    const LevelItemData* FindLevelViewDataById(int levelId) const;
    // 1-based position of the id in the level catalogue, -1 when absent.
    int GetLevelIndex(int id) const;
    const LevelItemData* GetNextLevel() const;

    int CurrentLevelId() const { return m_currentLevelId; }
    void SetCurrentLevelId(int levelId) { m_currentLevelId = levelId; }

private:
    static void BuildTemplate(engine::GameObject& root);

    ::Data m_data;
    // The template's record; every load starts from a fresh copy of it.
    ::Data m_defaultData;
    ::ShopViewData m_shopViewData;
    ::RewardViewData m_rewardViewData;
    std::shared_ptr<const ::PlayerViewData> m_playerViewData = std::make_shared<const ::PlayerViewData>();
    ::LevelViewData m_levelViewData;
    std::string m_playerPfb;
    int m_currentLevelId = 0;
};
