/*
 * Builds the cloud save window and sets its controls to the sign-in state whenever the component
 * is enabled. As Authenticated is constantly false, OnEnable turns the save and load buttons off
 * and locks the switch in its off position.
 */
#include "game/ui/dialogs/CloudDialog.hpp"

#include "game/ui/dialogs/ClickHandler.hpp"
#include "game/ui/dialogs/UiFactory.hpp"
#include "game/ui/widgets/Toggle.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace {

constexpr engine::Vector2 CLOUD_WINDOW{780.0f, 520.0f};
constexpr engine::Vector2 CLOUD_BUTTON{260.0f, 100.0f};

} // namespace

CloudDialog& CloudDialog::Build(engine::Transform& parent) {
    const UiFactory::WindowParts window =
        UiFactory::Window(parent, "CloudDialog", CLOUD_WINDOW, 620.0f, "ui.dialog.cloud.title");
    engine::Transform& frame = window.frame;
    auto& dialog = window.object.AddComponent<CloudDialog>();
    dialog.m_root = &frame;
    UiFactory::Label(frame, "Status", "ui.dialog.cloud.signed_out", 30,
                     UiPlace::At({0.5f, 0.5f}, {680.0f, 100.0f}, {0.0f, 125.0f}));
    dialog.m_saveTimeText = &UiFactory::Label(frame, "SaveTime", "ui.dialog.cloud.never_saved", 28,
                                              UiPlace::At({0.5f, 0.5f}, {680.0f, 44.0f}, {0.0f, 45.0f}));
    // Without a cloud service there is nothing to save to or load from.
    dialog.m_saveButton = &UiFactory::WideButton(frame, "Save", true, "ui.dialog.cloud.save", {},
                                                 UiPlace::At({0.5f, 0.5f}, CLOUD_BUTTON, {-150.0f, -50.0f}), [] {});
    // Both buttons are 260 wide and centred at -150 and 150, so they span -280 to -20 and 20 to
    // 280, with a gap of 40.
    dialog.m_loadButton = &UiFactory::WideButton(frame, "Load", false, "ui.dialog.cloud.load", {},
                                                 UiPlace::At({0.5f, 0.5f}, CLOUD_BUTTON, {150.0f, -50.0f}), [] {});
    Kelp::UI::Toggle& sign =
        UiFactory::Switch(frame, "Sign", UiPlace::At({0.5f, 0.5f}, {340.0f, 96.0f}, {0.0f, -170.0f}));
    // The switch's text names what moving it would do, not its state: on, meaning signed in, reads
    // as sign out.
    sign.m_onText = "ui.dialog.cloud.sign_out";
    sign.m_offText = "ui.dialog.cloud.sign_in";
    dialog.m_signToggle = &sign;
    UiFactory::CloseButton(frame, ClickHandler::Call<Dialog>(dialog, &Dialog::Hide));
    dialog.HideImmediately();
    return dialog;
}

// The save and load buttons and the position of the switch follow this answer; the lock on the
// switch does not.
bool CloudDialog::Authenticated() {
    return false;
}

void CloudDialog::OnEnable() {
    const bool signedIn = Authenticated();
    // The list holds the addresses of the members, so the handles are not copied; a button that
    // has gone is skipped.
    for (engine::Ref<engine::ui::Button>* button : {&m_saveButton, &m_loadButton}) {
        if (engine::ui::Button* live = button->get()) {
            live->setInteractable(signedIn);
        }
    }
    if (Kelp::UI::Toggle* toggle = m_signToggle.get()) {
        toggle->SetState(signedIn);
        // Signing in belongs to the cloud service; until there is one, the switch cannot be moved.
        toggle->Interactable(false);
    }
}
