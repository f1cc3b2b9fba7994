#pragma once
// One row of the level list: the level's number when the player has unlocked it, a lock otherwise.
// Tapping an unlocked row asks the server to load that level for everybody.

#include "game/core/data/LevelViewData.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"

#include <optional>
#include <string_view>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

class LevelItem : public engine::Component {
public:
    // The object template of a row.
    static constexpr std::string_view TEMPLATE_NAME = "LevelItem";
    static void RegisterTemplate();

    // Settings.
    engine::Ref<engine::ui::Text> m_indexText;
    engine::Ref<engine::ui::Image> m_locker;

    // Shows the level `record` at its 1-based `index` in the catalogue; nothing happens for none.
    void Init(const LevelItemData* record, int index);
    // Whether the level is playable: the player has unlocked it.
    bool IsEnable() const { return m_isEnable; }
    int Index() const { return m_index; }
    void OnLevelItemClicked();

    void Describe(nlohmann::json& out) const override;

private:
    std::optional<LevelItemData> m_levelViewData;
    bool m_isEnable = false;
    int m_index = 0;
    engine::Subscription m_click;
};
