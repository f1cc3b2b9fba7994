/*
 * Presents one reward in a window that stops the game while it is up. Show with a reward fills in
 * the texts and picture, then calls the plain Show, which activates the object and so brings on
 * the pause in OnEnable. The continue button ends the pause and starts the closing.
 */
#include "game/ui/dialogs/ChestDialog.hpp"

#include "game/core/data/Context.hpp"
#include "game/ui/dialogs/ClickHandler.hpp"
#include "game/ui/dialogs/GamePause.hpp"
#include "game/ui/dialogs/UiFactory.hpp"

#include "engine/core/EventRecorder.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include <memory>
#include <string>
#include <utility>

namespace {

constexpr engine::Vector2 CHEST_WINDOW{680.0f, 580.0f};

} // namespace

ChestDialog& ChestDialog::Build(engine::Transform& parent) {
    const UiFactory::WindowParts window =
        UiFactory::Window(parent, "ChestDialog", CHEST_WINDOW, 520.0f, "ui.dialog.chest.title");
    engine::Transform& frame = window.frame;
    auto& dialog = window.object.AddComponent<ChestDialog>();
    dialog.m_root = &frame;
    // Offsets are from the frame's centre, upwards positive: the picture spans 20 to 190, the type
    // -42 to 2, the name -100 to -44 and the button -235 to -135, so none overlap.
    dialog.m_container = &UiFactory::Picture(frame, "Reward", COIN_ICON,
                                             UiPlace::At({0.5f, 0.5f}, {170.0f, 170.0f}, {0.0f, 105.0f}));
    dialog.m_typeText =
        &UiFactory::Text(frame, "Type", {}, 28, UiPlace::At({0.5f, 0.5f}, {600.0f, 44.0f}, {0.0f, -20.0f}));
    dialog.m_nameText =
        &UiFactory::Text(frame, "Name", {}, 38, UiPlace::At({0.5f, 0.5f}, {600.0f, 56.0f}, {0.0f, -72.0f}));
    UiFactory::WideButton(frame, "Resume", true, "ui.common.continue", "ui/icon_play",
                          UiPlace::At({0.5f, 0.5f}, {340.0f, 100.0f}, {0.0f, -185.0f}),
                          ClickHandler::Call(dialog, &ChestDialog::OnResumeClicked));
    dialog.HideImmediately();
    return dialog;
}

void ChestDialog::Show(const RewardItemData& reward) {
    const std::string type = UiFactory::Localized(Context::RewardViewData().GetTypeKey(reward.m_rewardType));
    const std::string name = UiFactory::Localized(reward.m_nameKey);
    // Kind and name are recorded as localized text; the reward id is taken as it stands in the
    // data.
    engine::EventRecorder::Record(
        "ui", {{"event", "reward"}, {"reward", reward.m_id}, {"kind", type}, {"name", name}});
    if (engine::ui::Text* typeText = m_typeText.get()) {
        typeText->setText(type);
    }
    if (engine::ui::Text* nameText = m_nameText.get()) {
        nameText->setText(name);
    }
    if (engine::ui::Image* icon = m_container.get()) {
        std::shared_ptr<const engine::Sprite> picture =
            reward.m_icon.empty() ? nullptr : engine::Sprite::Load(reward.m_icon);
        // Reached both when the row names no icon and when loading it gave nothing; every type but
        // Coin gets the skin picture.
        if (!picture) {
            picture = engine::Sprite::Load(reward.m_rewardType == RewardType::Coin ? COIN_ICON : SKIN_ICON);
        }
        icon->setSprite(std::move(picture));
    }
    // Comes last so that the window opens with its contents in place.
    Show();
}

void ChestDialog::OnEnable() {
    GamePause::Stop();
}

void ChestDialog::OnResumeClicked() {
    // The game goes on at once, while the window is still shrinking.
    GamePause::Resume();
    Hide();
}
