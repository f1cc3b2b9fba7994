#pragma once
// The level list: one row per level of the catalogue, in play order, rebuilt on every opening so
// levels unlocked since show at once. Rows lie in a grid inside a scroll view.

#include "game/ui/dialogs/Dialog.hpp"
#include "game/ui/dialogs/LevelItem.hpp"

#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"

#include <string>
#include <vector>

namespace engine::ui {
class ScrollRect;
}

class LevelsDialog : public Dialog {
public:
    static constexpr int COLUMNS = 5;
    // A row's square and the room between rows, reference pixels.
    static constexpr float CELL = 150.0f;
    static constexpr float SPACING = 30.0f;

    // Settings: the row template, the rows' container and the scroll view around it.
    std::string m_levelItemPfb{LevelItem::TEMPLATE_NAME};
    engine::Ref<engine::Transform> m_content;
    engine::Ref<engine::ui::ScrollRect> m_scrollRect;

    // Builds the window under `parent` (the window canvas).
    static LevelsDialog& Build(engine::Transform& parent);

    const std::vector<engine::Ref<LevelItem>>& levelItems() const { return m_levelItems; }

    void Awake() override;

private:
    void Rebuild();

    std::vector<engine::Ref<LevelItem>> m_levelItems;
    engine::Subscription m_onShow;
};
