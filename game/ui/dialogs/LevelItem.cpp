/*
 * Makes the template of a level tile and fills each instance from a catalogue record.
 * `RegisterTemplate` has to run before the template is instantiated; `Init` then decides between
 * number and lock, and a click works from what `Init` stored. Until `Init` has been given a
 * record, the tile counts as locked and clicks do nothing.
 */
#include "game/ui/dialogs/LevelItem.hpp"

#include "game/core/data/Context.hpp"
#include "game/network/LoadRequests.hpp"
#include "game/ui/dialogs/ClickHandler.hpp"
#include "game/ui/dialogs/UiFactory.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <nlohmann/json.hpp>

void LevelItem::RegisterTemplate() {
    engine::Resources::RegisterTemplate(std::string(TEMPLATE_NAME), [](engine::GameObject& root) {
        root.setName("LevelItem");
        auto& rect = root.AddComponent<engine::ui::RectTransform>();
        rect.setSizeDelta({150.0f, 150.0f});
        auto& tile = root.AddComponent<engine::ui::Image>();
        tile.setSprite(engine::Sprite::Load("ui/level_tile"));
        auto& item = root.AddComponent<LevelItem>();
        // The number sits on the tile's face, above its lip.
        item.m_indexText = &UiFactory::Text(root.transform(), "Number", "", 64,
                                            {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {0.0f, 6.0f}});
        // The locker covers the whole tile and carries the lock picture as its child, so switching
        // this one object shows or hides both.
        engine::ui::Image& locker =
            UiFactory::Picture(root.transform(), "Locker", "ui/level_tile_locked", UiPlace::Fill());
        UiFactory::Picture(locker.transform(), "Lock", "ui/icon_lock",
                           UiPlace::At({0.5f, 0.5f}, {84.0f, 84.0f}, {0.0f, 6.0f}));
        item.m_locker = &locker;
        auto& button = root.AddComponent<engine::ui::Button>();
        ClickHandler::Bind(button, ClickHandler::Call(item, &LevelItem::OnLevelItemClicked));
    });
}

void LevelItem::Init(const LevelItemData* record, int index) {
    if (record == nullptr) {
        return;
    }
    // A copy is kept, so later clicks do not depend on the caller's pointer.
    m_levelViewData = *record;
    m_index = index;
    // A level is unlocked when the player's data has an entry with its id; a catalogue record
    // alone is not enough.
    m_isEnable = Context::Data().FindLevelDataById(record->m_id).has_value();
    if (engine::ui::Image* locker = m_locker.get()) {
        locker->gameObject().SetActive(!m_isEnable);
    }
    if (engine::ui::Text* text = m_indexText.get()) {
        text->setText(std::to_string(index));
        text->gameObject().SetActive(m_isEnable);
    }
}

void LevelItem::OnLevelItemClicked() {
    if (!m_isEnable || !m_levelViewData) {
        return;
    }
    // The current level is set before the request is sent, so the context already names it when
    // loading begins.
    Context::Instance()->SetCurrentLevelId(m_levelViewData->m_id);
    LoadRequests::Level(*m_levelViewData);
}

void LevelItem::Describe(nlohmann::json& out) const {
    out["index"] = m_index;
    out["enabled"] = m_isEnable;
    out["levelId"] = m_levelViewData ? nlohmann::json(m_levelViewData->m_id) : nlohmann::json(nullptr);
}
