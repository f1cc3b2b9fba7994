/*
 * Builds the level window and lays out its tiles by hand on each opening. `Build` nests a content
 * element in a masked, scrolling viewport and hands both the content and the scroll view to the
 * dialog. `Awake` ties `Rebuild` to `OnShow`; `Rebuild` destroys the old tiles, sizes the content
 * for the catalogue, then creates, places and fills the new ones. `m_levelItems` holds what the
 * last pass made, so that the next can remove it.
 */
#include "game/ui/dialogs/LevelsDialog.hpp"

#include "game/core/data/Context.hpp"
#include "game/ui/dialogs/ClickHandler.hpp"
#include "game/ui/dialogs/UiFactory.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace {

constexpr engine::Vector2 LEVELS_WINDOW{1000.0f, 620.0f};
constexpr engine::Vector2 VIEWPORT{900.0f, 430.0f};

} // namespace

LevelsDialog& LevelsDialog::Build(engine::Transform& parent) {
    const UiFactory::WindowParts window = UiFactory::Window(parent, "LevelsDialog", LEVELS_WINDOW, 440.0f,
                                                            "ui.dialog.levels.title", {0.0f, -10.0f});
    engine::Transform& frame = window.frame;

    engine::GameObject& viewport = UiFactory::Element(
        frame, "Viewport", {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, VIEWPORT, {0.0f, 60.0f}});
    viewport.AddComponent<engine::ui::Graphic>();
    viewport.AddComponent<engine::ui::RectMask>();
    auto& scroll = viewport.AddComponent<engine::ui::ScrollRect>();
    // Anchored and pivoted at the top with no height yet, so the list grows downwards from the
    // viewport's upper edge once `Rebuild` sizes it.
    engine::GameObject& content = UiFactory::Element(
        viewport.transform(), "Content", {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {VIEWPORT.x, 0.0f}, {}});
    scroll.setContent(content.GetComponent<engine::ui::RectTransform>());

    auto& dialog = window.object.AddComponent<LevelsDialog>();
    dialog.m_root = &frame;
    dialog.m_content = &content.transform();
    dialog.m_scrollRect = &scroll;
    UiFactory::RoundButton(frame, "Close", "ui/icon_close",
                           UiPlace::At({1.0f, 1.0f}, {96.0f, 96.0f}, {24.0f, 24.0f}),
                           ClickHandler::Call<Dialog>(dialog, &Dialog::Hide));
    dialog.HideImmediately();
    return dialog;
}

void LevelsDialog::Awake() {
    m_onShow = OnShow.Add([this] { Rebuild(); });
}

void LevelsDialog::Rebuild() {
    for (const engine::Ref<LevelItem>& item : m_levelItems) {
        if (LevelItem* row = item.get()) {
            engine::Destroy(row->gameObject());
        }
    }
    m_levelItems.clear();
    engine::Transform* content = m_content.get();
    if (content == nullptr) {
        return;
    }
    const std::vector<LevelItemData>& levels = Context::LevelViewData().m_items;
    // Rounds up, so that a part-filled last line gets its room: 12 levels give (12 + 4) / 5 = 3
    // lines and a height of 3 * 180 = 540, and an empty catalogue gives 0.
    const int rows = (static_cast<int>(levels.size()) + COLUMNS - 1) / COLUMNS;
    const float rowWidth = COLUMNS * CELL + (COLUMNS - 1) * SPACING;
    if (auto* area = content->GetComponent<engine::ui::RectTransform>()) {
        area->setSizeDelta({area->sizeDelta().x, std::max(0, rows) * (CELL + SPACING)});
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
        engine::GameObject* row = engine::Resources::Instantiate(m_levelItemPfb, content);
        LevelItem* item = row != nullptr ? row->GetComponent<LevelItem>() : nullptr;
        // A tile that could not be made leaves its place empty, because positions come from `i`
        // and not from the number of tiles made.
        if (item == nullptr) {
            continue;
        }
        const int column = static_cast<int>(i) % COLUMNS;
        const int line = static_cast<int>(i) / COLUMNS;
        if (auto* area = row->GetComponent<engine::ui::RectTransform>()) {
            area->setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
            area->setPivot({0.0f, 1.0f});
            area->setSizeDelta({CELL, CELL});
            area->setAnchoredPosition(
                {-rowWidth * 0.5f + column * (CELL + SPACING), -SPACING * 0.5f - line * (CELL + SPACING)});
        }
        item->Init(&levels[i], static_cast<int>(i) + 1);
        m_levelItems.emplace_back(item);
    }
    if (engine::ui::ScrollRect* scroll = m_scrollRect.get()) {
        scroll->setScrollOffset(0.0f);
    }
}
