/*
 * Builds the context's template from the catalogue assets, then moves the saved game between
 * memory, the local file and the cloud. Awake fixes the order: the BeforeLoad steps run before the
 * player's file is read, the AfterLoad steps once the record is filled. Opening a level or chest
 * changes the record in memory alone, so the caller has to save afterwards. Which level comes next
 * follows from the order of the level catalogue, not from the size of the ids.
 */
#include "game/core/data/Context.hpp"

#include "game/core/data/CloudSave.hpp"
#include "game/core/data/ContextStartup.hpp"
#include "game/core/data/JsonAsset.hpp"
#include "game/core/data/SaveUtils.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/JsonReader.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/Time.hpp"

#include <algorithm>

namespace {

constexpr std::string_view CLOUD_DESCRIPTION = "Zet saved game";

} // namespace

void Context::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(TEMPLATE_NAME), &Context::BuildTemplate);
}

void Context::BuildTemplate(engine::GameObject& root) {
    Context& context = root.AddComponent<Context>();
    context.m_defaultData = JsonAsset::LoadData("catalogues/default_data");
    context.m_data = context.m_defaultData;
    // One skin catalogue with two owners: the context and the reward catalogue point at the same
    // object.
    auto skins =
        std::make_shared<const ::PlayerViewData>(JsonAsset::LoadRecord<::PlayerViewData>("catalogues/skins"));
    context.m_playerViewData = skins;
    context.m_rewardViewData = JsonAsset::LoadRecord<::RewardViewData>("catalogues/rewards");
    // Has to follow the assignment of the whole reward record above, which would otherwise
    // overwrite this pointer.
    context.m_rewardViewData.m_playerViewData = std::move(skins);
    context.m_shopViewData = JsonAsset::LoadRecord<::ShopViewData>("catalogues/shop");
    context.m_levelViewData = JsonAsset::LoadRecord<::LevelViewData>("catalogues/levels");
    context.m_playerPfb = "Player";
}

void Context::Awake() {
    ContextStartup::Run(ContextStartup::Stage::BeforeLoad);
    engine::Application::setSleepTimeout(engine::Application::NEVER_SLEEP);
    Load();
    ContextStartup::Run(ContextStartup::Stage::AfterLoad);
}

void Context::Load() {
    // Unsaved changes are lost here, because the result is built from the defaults and not from
    // the current record.
    m_data = SaveUtils::PopulateJson(DATA_PATH, m_defaultData);
}

bool Context::Save() const {
    return SaveUtils::InternalSaveJson(DATA_PATH, m_data);
}

// Removes only the file; the record in memory stays, and the next Save writes it out again.
bool Context::Delete() const {
    return SaveUtils::InternalDelete(DATA_PATH);
}

// Changes the record in memory only; "data.bin" keeps its old content until the next Save.
void Context::LoadFromCloud(const std::string& filename, std::function<void(bool)> callback) {
    CloudSave* cloud = CloudSave::Current();
    // Without a signed-in player the callback is never called, so a caller must not wait for it.
    if (cloud == nullptr || !cloud->Authenticated()) {
        return;
    }
    // The answer may come after this call has returned, so the lambda holds a reference it can
    // test. When the context is gone, neither the record nor the callback is touched.
    const engine::Ref<Context> self(this);
    cloud->Load(filename, [self, callback = std::move(callback)](bool success,
                                                                 const CloudSave::Bytes& bytes) {
        if (!self) {
            return;
        }
        if (success) {
            // Success so far only means that the bytes arrived. They must also parse as a JSON
            // object, or the callback gets false and the current record stays.
            const engine::ReadResult<nlohmann::json> root = engine::JsonReader::ParseObject(
                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), "cloud save");
            if (root) {
                // The cloud's copy stands alone: what it lacks takes zero values, not the template's.
                self->m_data = ::Data::FromJson(*root, "cloud save:");
            } else {
                engine::Log::Error("Context: the cloud save is not a saved game; the current one is kept");
                success = false;
            }
        }
        if (callback) {
            callback(success);
        }
    });
}

void Context::SaveToCloud(const std::string& filename, std::vector<std::uint8_t> pngData,
                          std::function<void(bool)> callback) {
    CloudSave* cloud = CloudSave::Current();
    if (cloud == nullptr || !cloud->Authenticated()) {
        return;
    }
    Save();
    // The replace handler swaps invalid UTF-8 for the replacement character; the library's default
    // would throw here.
    const std::string text = nlohmann::ordered_json(m_data).dump(
        SaveUtils::COMPACT, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    cloud->Save(filename, CloudSave::Bytes(text.begin(), text.end()), std::move(pngData),
                std::string(CLOUD_DESCRIPTION), engine::Time::unscaledTimeAsDouble(), std::move(callback));
}

bool Context::OpenLevel(int levelId) {
    engine::Log::Info("Открытие уровня" + std::to_string(levelId));
    if (FindLevelViewDataById(levelId) == nullptr) {
        return false;
    }
    // An id may appear only once in the opened levels, so a repeated call returns false and adds
    // nothing.
    if (m_data.FindLevelDataById(levelId)) {
        return false;
    }
    engine::Log::Info("Уровень уникален. Открываю!");
    m_data.MutableMain().m_levels.push_back(LevelData{levelId});
    engine::Log::Info("Уровень открыт!");
    return true;
}

bool Context::OpenNextLevel() {
    const LevelItemData* next = GetNextLevel();
    return next != nullptr && OpenLevel(next->m_id);
}

// Chest ids are checked only against those already opened, not against a catalogue as level ids
// are.
bool Context::OpenChest(int chestId) {
    if (m_data.IsChestWasOpened(chestId)) {
        return false;
    }
    m_data.MutableMain().m_chests.push_back(chestId);
    return true;
}

const LevelItemData* Context::FindLevelViewDataById(int levelId) const {
    const auto& items = m_levelViewData.m_items;
    const auto found = std::find_if(items.begin(), items.end(),
                                    [levelId](const LevelItemData& item) { return item.m_id == levelId; });
    // Points into the catalogue's own vector, which GetLevelIndex relies on when it subtracts the
    // start of the data.
    return found == items.end() ? nullptr : &*found;
}

int Context::GetLevelIndex(int id) const {
    const LevelItemData* item = FindLevelViewDataById(id);
    return item == nullptr ? -1 : static_cast<int>(item - m_levelViewData.m_items.data()) + 1;
}

const LevelItemData* Context::GetNextLevel() const {
    // The 1-based position of the current level is also the 0-based index of the next. With ids
    // 10, 20, 30 and current 20 the index is 2, which selects 30; with current 30 it is 3, equal
    // to the size, so there is no next level.
    const int index = GetLevelIndex(m_currentLevelId);
    if (index < 0 || static_cast<std::size_t>(index) >= m_levelViewData.m_items.size()) {
        return nullptr;
    }
    return &m_levelViewData.m_items[static_cast<std::size_t>(index)];
}
