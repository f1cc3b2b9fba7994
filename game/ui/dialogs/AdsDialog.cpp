/*
 * Lays out the free-coins window and fills in its price from the reward data. Build creates the
 * parts and leaves the window closed, Start writes the amount, and the watch button swaps the
 * window for a toast.
 */
#include "game/ui/dialogs/AdsDialog.hpp"

#include "game/core/data/Context.hpp"
#include "game/ui/dialogs/ClickHandler.hpp"
#include "game/ui/dialogs/HelpDialog.hpp"
#include "game/ui/dialogs/Toast.hpp"
#include "game/ui/dialogs/UiFactory.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Text.hpp"

namespace {

constexpr engine::Vector2 ADS_WINDOW{720.0f, 480.0f};

} // namespace

AdsDialog& AdsDialog::Build(engine::Transform& parent) {
    const UiFactory::WindowParts window = UiFactory::Window(parent, "AdsDialog", ADS_WINDOW, 560.0f, "ui.dialog.ads.title");
    engine::Transform& frame = window.frame;
    auto& dialog = window.object.AddComponent<AdsDialog>();
    // Must be set before HideImmediately below, which scales the root: if set later, the window
    // object itself would shrink to zero and Show would grow only the frame.
    dialog.m_root = &frame;
    UiFactory::Label(frame, "Text", "ui.dialog.ads.text", 32, UiPlace::At({0.5f, 0.5f}, {620.0f, 100.0f}, {0.0f, 90.0f}));
    UiFactory::Picture(frame, "Coin", "ui/icon_coin", UiPlace::At({0.5f, 0.5f}, {76.0f, 76.0f}, {-50.0f, -10.0f}));
    dialog.m_videoPriceText =
        &UiFactory::Text(frame, "Price", {}, UiFactory::TITLE_SIZE, UiPlace::At({0.5f, 0.5f}, {140.0f, 76.0f}, {50.0f, -10.0f}));
    UiFactory::WideButton(frame, "Watch", true, "ui.dialog.ads.watch", "ui/icon_play",
                          UiPlace::At({0.5f, 0.5f}, {320.0f, 100.0f}, {0.0f, -140.0f}),
                          ClickHandler::Call(dialog, &AdsDialog::ShowAdsClicked));
    // The type is spelled out because &Dialog::Hide is a pointer to a member of Dialog while the
    // target is an AdsDialog, so deduction would find two types.
    UiFactory::CloseButton(frame, ClickHandler::Call<Dialog>(dialog, &Dialog::Hide));
    dialog.HideImmediately();
    return dialog;
}

void AdsDialog::Start() {
    const RewardItemData* reward = Context::RewardViewData().FindRewardById(m_rewardId);
    // An unknown reward id or a missing text leaves the price blank; an amount of 25 reads "+25".
    if (engine::ui::Text* price = m_videoPriceText.get(); price != nullptr && reward != nullptr) {
        price->setText("+" + std::to_string(reward->m_amount));
    }
}

void AdsDialog::ShowAdsClicked() {
    HideImmediately();
    Toast::ShowLocalized(HelpDialog::NO_ADVERT_KEY);
}
