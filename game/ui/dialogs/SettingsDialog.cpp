/*
 * Lays out the settings window in code and ties its controls to the saved settings record. `Build`
 * creates the controls, `Start` subscribes a handler to each slider and switch, and `OnEnable`
 * copies saved values into them when the window opens. A change then runs its handler, which
 * stores the value through `Edit` and, where something must react at once, tells the audio manager
 * or sends `OnSettingsUpdated`. `OnDisable` asks the context to save. The language buttons take a
 * separate path, straight to the localization manager.
 */
#include "game/ui/dialogs/SettingsDialog.hpp"

#include "game/core/audio/AudioManager.hpp"
#include "game/core/bus/Messenger.hpp"
#include "game/core/data/Context.hpp"
#include "game/core/localization/LocalizationManager.hpp"
#include "game/core/localization/SystemLanguage.hpp"
#include "game/ui/dialogs/ClickHandler.hpp"
#include "game/ui/dialogs/UiFactory.hpp"
#include "game/ui/widgets/Toggle.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

#include <array>

namespace {

// `COLUMN_X` depends on this width: 1140 / 4 = 285 puts each column's centre in the middle of its
// half of the window.
constexpr engine::Vector2 SETTINGS_WINDOW{1140.0f, 620.0f};
constexpr int LABEL_SIZE = 30;
constexpr float COLUMN_X = 285.0f; // the centre of each column from the window's centre
constexpr engine::Vector2 SLIDER{420.0f, 18.0f};
constexpr engine::Vector2 SWITCH{170.0f, 80.0f};
constexpr engine::Vector2 LANGUAGE_BUTTON{250.0f, 84.0f};

// Text of one switch row. `name` only names the objects ("Blood Label", "Blood Toggle"), while
// `labelKey` is the localization key of the text the player reads.
struct SwitchRow {
    const char* name;
    const char* labelKey;
};
constexpr std::array<SwitchRow, 4> SWITCHES = {{
    {"Blood", "ui.dialog.settings.blood"},
    {"Distortion", "ui.dialog.settings.effects"},
    {"SkinTrail", "ui.dialog.settings.skin_effects"},
    {"MovementAssist", "ui.dialog.settings.movement_assist"},
}};
// Heights by index, matching `SWITCHES` above: a fifth switch needs an entry in both arrays. The
// rows are 95 apart and the switches 80 high, so 15 stays free between them.
constexpr std::array<float, 4> SWITCH_Y = {180.0f, 85.0f, -10.0f, -105.0f};
// From top to bottom: music, sound, controls scale. The rows are 110 apart to leave room for the
// label that `SliderRow` puts above each slider.
constexpr std::array<float, 3> SLIDER_Y = {130.0f, 20.0f, -90.0f};

// `center` is the middle of the label's box, but the text is aligned to the box's left edge, so
// labels of different lengths in one column start at the same x. A switch label 320 wide centred
// at 170 starts at 10.
engine::ui::Text& RowLabel(engine::Transform& frame, const char* name, const char* key, engine::Vector2 center,
                           float width) {
    engine::ui::Text& label =
        UiFactory::Label(frame, std::string(name) + " Label", key, LABEL_SIZE,
                         UiPlace::At({0.5f, 0.5f}, {width, 46.0f}, center));
    label.setAlignment(engine::TextAnchor::MiddleLeft);
    return label;
}

// Makes a slider with its label 44 above it and returns the slider alone. Both are 420 wide around
// the same x, so the text starts at the slider's left end (-285 - 210 = -495). The range starts at
// 0 and ends at `maxValue`.
engine::ui::Slider& SliderRow(engine::Transform& frame, const char* name, const char* key, float y,
                              float maxValue) {
    RowLabel(frame, name, key, {-COLUMN_X, y + 44.0f}, SLIDER.x);
    return UiFactory::Slider(frame, std::string(name) + " Slider", UiPlace::At({0.5f, 0.5f}, SLIDER, {-COLUMN_X, y}),
                             0.0f, maxValue);
}

} // namespace

SettingsDialog& SettingsDialog::Build(engine::Transform& parent) {
    const UiFactory::WindowParts window =
        UiFactory::Window(parent, "SettingsDialog", SETTINGS_WINDOW, 440.0f, "ui.dialog.settings.title");
    engine::Transform& frame = window.frame;
    auto& dialog = window.object.AddComponent<SettingsDialog>();
    dialog.m_root = &frame;

    dialog.m_musicSlider = &SliderRow(frame, "Music", "ui.dialog.settings.music", SLIDER_Y[0], 1.0f);
    dialog.m_soundSlider = &SliderRow(frame, "Sound", "ui.dialog.settings.sound", SLIDER_Y[1], 1.0f);
    dialog.m_controlsSlider =
        &SliderRow(frame, "Controls", "ui.dialog.settings.controls_scale", SLIDER_Y[2], MAX_CONTROLS_SCALE);

    // Collected by index first, because the dialog keeps each switch in a field of its own.
    std::array<Kelp::UI::Toggle*, SWITCHES.size()> toggles{};
    for (std::size_t i = 0; i < SWITCHES.size(); ++i) {
        // In the right column the label's box spans 10 to 330 and the switch, 170 wide around 430,
        // spans 345 to 515, inside the window's edge at 570.
        RowLabel(frame, SWITCHES[i].name, SWITCHES[i].labelKey, {COLUMN_X - 115.0f, SWITCH_Y[i]}, 320.0f);
        toggles[i] = &UiFactory::Switch(frame, std::string(SWITCHES[i].name) + " Toggle",
                                        UiPlace::At({0.5f, 0.5f}, SWITCH, {COLUMN_X + 145.0f, SWITCH_Y[i]}));
    }
    // These indices follow the order of `SWITCHES`; reordering that table without changing these
    // lines would tie switches to the wrong settings.
    dialog.m_bloodToggle = toggles[0];
    dialog.m_distortionToggle = toggles[1];
    dialog.m_skinTrailToggle = toggles[2];
    dialog.m_movementAssistToggle = toggles[3];

    const float languageY = -220.0f;
    RowLabel(frame, "Language", "ui.dialog.settings.language", {-COLUMN_X, languageY}, SLIDER.x);
    // Makes the click handler of one language button. It holds a `Ref` to the dialog instead of a
    // plain pointer, so a click after the window is gone does nothing. `name` is kept as a bare
    // pointer, so it must outlive the button; the string literals passed below do.
    const auto language = [&dialog](const char* name) {
        return [ref = engine::Ref<SettingsDialog>(&dialog), name] {
            if (SettingsDialog* live = ref.get()) {
                live->LanguageChanged(name);
            }
        };
    };
    UiFactory::WideButton(frame, "English", false, "ui.dialog.settings.english", {},
                          UiPlace::At({0.5f, 0.5f}, LANGUAGE_BUTTON, {COLUMN_X - 270.0f, languageY}),
                          language("English"));
    UiFactory::WideButton(frame, "Russian", false, "ui.dialog.settings.russian", {},
                          UiPlace::At({0.5f, 0.5f}, LANGUAGE_BUTTON, {COLUMN_X + 10.0f, languageY}),
                          language("Russian"));
    // Closing needs no handler of its own here, as the save is made in `OnDisable`.
    UiFactory::CloseButton(frame, ClickHandler::Call<Dialog>(dialog, &Dialog::Hide));
    dialog.HideImmediately();
    return dialog;
}

// Works on a copy of the whole record and hands it back through `SetSettings`, so the fields that
// `change` leaves alone keep their values. It only updates the data in memory; writing the saved
// game is left to `OnDisable`. The template is defined in this source file, so it can be used only
// here.
template <class Change> void SettingsDialog::Edit(Change change) {
    ::Data& data = Context::Data();
    ::Settings settings = data.Settings();
    change(settings);
    data.SetSettings(settings);
}

void SettingsDialog::Start() {
    // Subscribes `handler` to one slider, or skips a slider that is not there. The new value
    // passed by the event is ignored, as the handlers read the slider themselves. The callback
    // captures a plain `this`, and its subscription is kept in the dialog's own `m_bindings`.
    const auto slider = [this](engine::Ref<engine::ui::Slider>& target, void (SettingsDialog::*handler)()) {
        if (engine::ui::Slider* live = target.get()) {
            m_bindings.push_back(live->onValueChanged().Add([this, handler](float) { (this->*handler)(); }));
        }
    };
    slider(m_musicSlider, &SettingsDialog::MusicVolumeChanged);
    slider(m_soundSlider, &SettingsDialog::SoundVolumeChanged);
    slider(m_controlsSlider, &SettingsDialog::ControlsScaleChanged);
    // The same for the switches, except that their handlers receive the new state as an argument.
    const auto toggle = [this](engine::Ref<Kelp::UI::Toggle>& target, void (SettingsDialog::*handler)(bool)) {
        if (Kelp::UI::Toggle* live = target.get()) {
            m_bindings.push_back(live->m_stateChanged.Add([this, handler](bool state) { (this->*handler)(state); }));
        }
    };
    toggle(m_bloodToggle, &SettingsDialog::BloodToggleChanged);
    toggle(m_distortionToggle, &SettingsDialog::DistortionToggleChanged);
    toggle(m_skinTrailToggle, &SettingsDialog::SkinTrailToggleChanged);
    toggle(m_movementAssistToggle, &SettingsDialog::MovementAssistToggleChanged);
}

void SettingsDialog::OnEnable() {
    const ::Settings& settings = Context::Data().Settings();
    if (engine::ui::Slider* slider = m_musicSlider.get()) {
        // Set without notifying, so that opening the window does not run the change handlers and
        // store the values again.
        slider->setValueWithoutNotify(settings.m_music);
    }
    if (engine::ui::Slider* slider = m_soundSlider.get()) {
        slider->setValueWithoutNotify(settings.m_sound);
    }
    if (engine::ui::Slider* slider = m_controlsSlider.get()) {
        slider->setValueWithoutNotify(settings.m_controlsScale);
    }
    if (Kelp::UI::Toggle* toggle = m_bloodToggle.get()) {
        toggle->SetState(settings.m_blood);
    }
    if (Kelp::UI::Toggle* toggle = m_distortionToggle.get()) {
        toggle->SetState(settings.m_distortion);
    }
    // The trail switch shows what was last clicked here, as the window leaves it alone on opening;
    // it starts from the saved value so it never shows the opposite of what is saved.
    if (Kelp::UI::Toggle* toggle = m_skinTrailToggle.get(); toggle != nullptr && !m_trailShown) {
        toggle->SetState(settings.m_skinEffects);
        m_trailShown = true;
    }
    if (Kelp::UI::Toggle* toggle = m_movementAssistToggle.get()) {
        toggle->SetState(settings.m_movementAssist);
    }
}

// One save per closing covers all the edits made while the window was open, instead of one for
// every step of a dragged slider. If there is no context any more, nothing is saved.
void SettingsDialog::OnDisable() {
    if (Context* context = Context::Instance()) {
        context->Save();
    }
}

// Reads the slider, whose range is 0 to 1, and uses 0 if it is missing. The audio manager gets the
// value at once so the player hears the change while dragging; without a manager the value is
// still stored.
void SettingsDialog::MusicVolumeChanged() {
    const float value = m_musicSlider ? m_musicSlider->value() : 0.0f;
    if (auto* audio = Kelp::Audio::AudioManager::Instance()) {
        audio->SetGlobalMusicVolume(value);
    }
    Edit([value](::Settings& settings) { settings.m_music = value; });
}

void SettingsDialog::SoundVolumeChanged() {
    const float value = m_soundSlider ? m_soundSlider->value() : 0.0f;
    if (auto* audio = Kelp::Audio::AudioManager::Instance()) {
        audio->SetGlobalSoundsVolume(value);
    }
    Edit([value](::Settings& settings) { settings.m_sound = value; });
}

void SettingsDialog::ControlsScaleChanged() {
    const float value = m_controlsSlider ? m_controlsSlider->value() : 0.0f;
    Edit([value](::Settings& settings) { settings.m_controlsScale = value; });
    // Sent after `Edit`, so that listeners reading the settings already find the new value. The
    // same order holds in the switch handlers below.
    Messenger::Invoke(Events::OnSettingsUpdated);
}

// The name is turned into a `SystemLanguage` first; an unknown name gives no value and the current
// language stays. Nothing goes through `Edit` here, so the settings record is not touched.
void SettingsDialog::LanguageChanged(std::string_view name) {
    const std::optional<SystemLanguage> language = SystemLanguageFromName(name);
    LocalizationManager* localization = LocalizationManager::Instance();
    if (language.has_value() && localization != nullptr) {
        localization->Language(*language);
    }
}

void SettingsDialog::BloodToggleChanged(bool state) {
    Edit([state](::Settings& settings) { settings.m_blood = state; });
}

void SettingsDialog::DistortionToggleChanged(bool state) {
    Edit([state](::Settings& settings) { settings.m_distortion = state; });
    Messenger::Invoke(Events::OnSettingsUpdated);
}

void SettingsDialog::SkinTrailToggleChanged(bool state) {
    Edit([state](::Settings& settings) { settings.m_skinEffects = state; });
    Messenger::Invoke(Events::OnSettingsUpdated);
}

void SettingsDialog::MovementAssistToggleChanged(bool state) {
    Edit([state](::Settings& settings) { settings.m_movementAssist = state; });
    Messenger::Invoke(Events::OnSettingsUpdated);
}
