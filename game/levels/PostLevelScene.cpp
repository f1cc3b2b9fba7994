/*
 * Builds the summary scene: camera, meadow, music, the manager and the window with its rows and
 * buttons. BuildSummary joins the window to the manager in both directions, handing it the value
 * texts to fill and binding the buttons to its click handlers. The texts hold a placeholder until
 * PostLevelManager::Start writes the figures.
 */
#include "game/levels/LevelScenes.hpp"

#include "game/camera/CameraFollow.hpp"
#include "game/levels/LevelStage.hpp"
#include "game/levels/PostLevelManager.hpp"
#include "game/ui/dialogs/ClickHandler.hpp"
#include "game/ui/dialogs/UiFactory.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"

#include <string>

namespace {

constexpr engine::Vector3 SUMMARY_CAMERA_POINT{0.0f, 0.0f, -10.0f};
constexpr engine::Vector2 SUMMARY_PLAYER_START{-8.0f, -3.3f};
// The summary stands right of the character, reference pixels from the screen's middle.
constexpr engine::Vector2 SUMMARY_WINDOW{620.0f, 560.0f};
// With a width of 620 and this offset the window covers x from -200 to 420, which leaves the left
// of the screen to the character.
constexpr engine::Vector2 SUMMARY_WINDOW_OFFSET{110.0f, -10.0f};
constexpr float ROW_WIDTH = 500.0f;
constexpr float ROW_HEIGHT = 72.0f;
constexpr float FIRST_ROW_Y = 140.0f;
// The step exceeds the row height of 72 by 8, which is the gap between two rows.
constexpr float ROW_STEP = 80.0f;

// One figure of the summary: its icon, its name and its value, on one row of the window.
engine::ui::Text& AddRow(engine::Transform& window, const char* name, const char* icon, const char* labelKey,
                         int row) {
    // Rows run downwards from FIRST_ROW_Y: rows 0 to 3 have their middles at y 140, 60, -20 and
    // -100.
    engine::GameObject& line = UiFactory::Element(
        window, name,
        UiPlace::At({0.5f, 0.5f}, {ROW_WIDTH, ROW_HEIGHT}, {0.0f, FIRST_ROW_Y - ROW_STEP * row}));
    UiFactory::Picture(line.transform(), "Icon", icon, UiPlace::At({0.0f, 0.5f}, {64.0f, 64.0f}));
    // The label stretches with the row but is 90 narrower and shifted 45 to the right. It
    // therefore starts 90 in from the left, clear of the 64 wide icon, and still ends at the row's
    // right edge.
    engine::ui::Text& label =
        UiFactory::Label(line.transform(), "Label", labelKey, 34,
                         {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {-90.0f, 0.0f}, {45.0f, 0.0f}});
    label.setAlignment(engine::TextAnchor::MiddleLeft);
    // The value fills the whole row and so overlaps the label's area; only their opposite
    // alignments keep the two texts apart.
    engine::ui::Text& value = UiFactory::Text(line.transform(), "Value", "0", 40, UiPlace::Fill());
    value.setAlignment(engine::TextAnchor::MiddleRight);
    return value;
}

void BuildSummary(PostLevelManager& manager) {
    engine::GameObject& canvas = engine::GameObject::Create("Summary");
    canvas.AddComponent<engine::ui::Canvas>();
    const UiFactory::WindowParts window =
        UiFactory::Window(canvas.transform(), "Window", SUMMARY_WINDOW, 520.0f, "ui.post_level.title",
                          SUMMARY_WINDOW_OFFSET, false);
    engine::Transform& frame = window.frame;
    manager.m_coinText = &AddRow(frame, "Coins", "ui/icon_coin", "ui.post_level.coins", 0);
    manager.m_deathsText = &AddRow(frame, "Deaths", "ui/icon_deaths", "ui.post_level.deaths", 1);
    manager.m_timeText = &AddRow(frame, "Time", "ui/icon_time", "ui.post_level.time", 2);
    // The enemies row comes last, so hiding it leaves no gap between the other rows.
    manager.m_enemiesText = &AddRow(frame, "Enemies", "ui/icon_deaths", "ui.post_level.enemies", 3);
    // Home covers x from -265 to -15 and Continue from 5 to 275, so 20 pixels stay free between
    // them. A wider button needs a new offset as well.
    UiFactory::WideButton(frame, "Home", false, "ui.post_level.home", "ui/icon_home",
                          UiPlace::At({0.5f, 0.0f}, {250.0f, 104.0f}, {-140.0f, 36.0f}),
                          ClickHandler::Call(manager, &PostLevelManager::OnHomeClicked));
    UiFactory::WideButton(frame, "Continue", true, "ui.post_level.continue", "ui/icon_continue",
                          UiPlace::At({0.5f, 0.0f}, {270.0f, 104.0f}, {140.0f, 36.0f}),
                          ClickHandler::Call(manager, &PostLevelManager::OnContinueClicked));
}

} // namespace

void BuildPostLevel(engine::Scene& /*scene*/) {
    LevelStage::AddCamera(SUMMARY_CAMERA_POINT).gameObject().AddComponent<CameraFollow>().m_dump = 0.0f;
    LevelStage::AddMeadow(SUMMARY_PLAYER_START);
    LevelStage::AddMusic("music_home");
    auto& manager = engine::GameObject::Create("PostLevelManager").AddComponent<PostLevelManager>();
    // Must be done before the manager's Start runs: a text not yet handed over would be skipped
    // there and keep its "0".
    BuildSummary(manager);
}
