/*
 * Covers the screen with a dimmed overlay, a turning spinner and a line of text while the game
 * waits for the network. `Build` makes the canvas and leaves the overlay hidden; `SetWaiterActive`
 * then shows or hides it and starts or stops the spinner with it. The component sits on the canvas
 * and only the overlay below it is switched, so the waiter itself stays active while nothing is
 * shown. The text can be changed at any time, whether the overlay is visible or not.
 */
#include "game/ui/dialogs/UINetworkWaiter.hpp"

#include "game/core/localization/LocalizationManager.hpp"
#include "game/ui/dialogs/UiFactory.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include <nlohmann/json.hpp>

namespace {

// One turn of the spinner, seconds of real time (the level waits frozen).
constexpr float TURN_TIME = 1.2f;

} // namespace

UINetworkWaiter& UINetworkWaiter::Build() {
    engine::GameObject& canvas = engine::GameObject::Create("UINetworkWaiter");
    canvas.AddComponent<engine::ui::Canvas>().setSortingOrder(SORTING_ORDER);
    auto& waiter = canvas.AddComponent<UINetworkWaiter>();
    engine::GameObject& overlay = UiFactory::Element(canvas.transform(), "Overlay", UiPlace::Fill());
    UiFactory::Dim(overlay.transform());
    waiter.m_spinner = &UiFactory::Picture(overlay.transform(), "Spinner", "ui/icon_spinner",
                                           UiPlace::At({0.5f, 0.5f}, {120.0f, 120.0f}, {0.0f, 50.0f}))
                            .transform();
    waiter.m_waiterText =
        &UiFactory::Label(overlay.transform(), "Text", "ui.multiplayer.waiting", 36,
                          UiPlace::At({0.5f, 0.5f}, {1000.0f, 60.0f}, {0.0f, -60.0f}), UiFactory::WHITE);
    waiter.m_networkWaiter = &overlay;
    overlay.SetActive(false);
    return waiter;
}

void UINetworkWaiter::SetWaiterActive(bool active) {
    if (engine::GameObject* overlay = m_networkWaiter.get()) {
        overlay->SetActive(active);
    }
    // Killed on every call, even when the waiter is already active, so repeated calls never leave
    // two rotations running on one spinner.
    m_turning.Kill();
    if (engine::Transform* spinner = m_spinner.get(); spinner != nullptr && active) {
        // The turn is relative, so it covers a full 360 degrees from whatever angle the last stop
        // left. Linear easing keeps the speed even across the joins of the endless loop, at 360 /
        // 1.2 = 300 degrees a second.
        m_turning = engine::Tweens::RotateLocal(*spinner, -360.0f, TURN_TIME)
                        .setRelative()
                        .setEase(engine::Ease::Linear)
                        .SetLoops(engine::Tween::INFINITE_LOOPS)
                        .setRealTime(true);
    }
}

void UINetworkWaiter::SetWaiterTextKey(const std::string& key) {
    const LocalizationManager* localization = LocalizationManager::Instance();
    // Without a localization manager the previous text stays, instead of the bare key being shown.
    if (engine::ui::Text* text = m_waiterText.get(); text != nullptr && localization != nullptr) {
        text->setText(localization->GetTextByKey(key));
    }
}

bool UINetworkWaiter::IsWaiterActive() const {
    const engine::GameObject* overlay = m_networkWaiter.get();
    return overlay != nullptr && overlay->activeSelf();
}

// Adds one key and leaves the others in `out` alone. `out` must be an object or null, which
// becomes an object; the library throws on other types.
void UINetworkWaiter::Describe(nlohmann::json& out) const {
    out["active"] = IsWaiterActive();
}
