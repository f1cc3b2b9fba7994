#pragma once
// The settings window: music and sound volumes, the size of the touch controls, the blood, screen
// distortion, skin trail and movement assist switches, and the language. Every change is applied at
// once (volumes to the audio manager, the rest through `OnSettingsUpdated` to whoever shows them) and
// the saved game is written when the window closes.

#include "game/ui/dialogs/Dialog.hpp"

#include "engine/core/Ref.hpp"
#include "engine/core/Subscription.hpp"

#include <string_view>
#include <vector>

namespace engine::ui {
class Slider;
}

namespace Kelp::UI {
class Toggle;
}

struct Settings;

class SettingsDialog : public Dialog {
public:
    // Settings.
    engine::Ref<engine::ui::Slider> m_musicSlider;
    engine::Ref<engine::ui::Slider> m_soundSlider;
    engine::Ref<engine::ui::Slider> m_controlsSlider;
    engine::Ref<Kelp::UI::Toggle> m_bloodToggle;
    engine::Ref<Kelp::UI::Toggle> m_distortionToggle;
    engine::Ref<Kelp::UI::Toggle> m_skinTrailToggle;
    engine::Ref<Kelp::UI::Toggle> m_movementAssistToggle;

    // The controls-scale setting runs from 0 (half size) to 4 (full size).
    static constexpr float MAX_CONTROLS_SCALE = 4.0f;

    // Builds the window under `parent` (the window canvas).
    static SettingsDialog& Build(engine::Transform& parent);

    void MusicVolumeChanged();
    void SoundVolumeChanged();
    void ControlsScaleChanged();
    // `name` is a language's name ("English", "Russian"); anything else changes nothing.
    void LanguageChanged(std::string_view name);
    void BloodToggleChanged(bool state);
    void DistortionToggleChanged(bool state);
    void SkinTrailToggleChanged(bool state);
    void MovementAssistToggleChanged(bool state);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Changes the saved settings record with `change`.
    template <class Change> static void Edit(Change change);

    std::vector<engine::Subscription> m_bindings;
    // Whether the trail switch has shown the saved value yet (it does on the first opening only).
    bool m_trailShown = false;
};
