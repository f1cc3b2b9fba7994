/*
 * Builds the start screen from code: camera, stage, music, menu and manager. BuildHome is the
 * entry point and BuildMenu lays out the buttons; the handlers that open a window look it up in
 * the dialog system at the moment of the tap. The row of modes along the bottom is generated from
 * the MODES table. What happens when the scene starts is left to HomeManager, which gets the
 * camera point and the greeting key as settings.
 */
#include "game/levels/LevelScenes.hpp"

#include "game/camera/CameraFollow.hpp"
#include "game/levels/HomeManager.hpp"
#include "game/levels/LevelStage.hpp"
#include "game/ui/dialogs/AdsDialog.hpp"
#include "game/ui/dialogs/ButtonQuit.hpp"
#include "game/ui/dialogs/ClickHandler.hpp"
#include "game/ui/dialogs/CloudDialog.hpp"
#include "game/ui/dialogs/DialogSystem.hpp"
#include "game/ui/dialogs/GeneratorDialog.hpp"
#include "game/ui/dialogs/LevelsDialog.hpp"
#include "game/ui/dialogs/MultiplayerDialog.hpp"
#include "game/ui/dialogs/SettingsDialog.hpp"
#include "game/ui/dialogs/Toast.hpp"
#include "game/ui/dialogs/UiFactory.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"

#include <array>
#include <string>
#include <string_view>

namespace {

constexpr engine::Vector3 HOME_CAMERA_POINT{0.0f, 0.0f, -10.0f};
constexpr engine::Vector2 HOME_PLAYER_START{-8.6f, -3.3f};

// Opens the window of type T.
template <class T> void Open() {
    // Without a dialog system, or without a window of this type, the tap does nothing.
    if (const DialogSystem* system = DialogSystem::Instance()) {
        if (T* window = system->GetDialog<T>()) {
            window->Show();
        }
    }
}

// The skins and the shop are not built yet: they say so when tapped.
void ShowComingSoon() {
    Toast::ShowLocalized("ui.home.coming_soon");
}

// The map list is the editor's window, found by its name: the editor sits above this module.
void OpenMapEditor() {
    if (const DialogSystem* system = DialogSystem::Instance()) {
        // The lookup goes by text, so this has to match the window's name; if none is found the
        // tap has no effect.
        if (Dialog* maps = system->GetDialog("MapEditorDialog")) {
            maps->Show();
        }
    }
}

struct ModeButton {
    const char* name;
    const char* icon;
    const char* labelKey;
    // A plain function pointer lets the table be constexpr; it takes a free function or an
    // instance of Open, but no lambda that captures.
    void (*open)();
};
// Listed in screen order, left to right. The array size is written out, so it has to grow with the
// list.
constexpr std::array<ModeButton, 6> MODES = {{
    {"Generator", "ui/icon_generator", "ui.home.generator", &Open<GeneratorDialog>},
    {"Editor", "ui/icon_editor", "ui.home.editor", &OpenMapEditor},
    {"Skins", "ui/icon_skins", "ui.home.skins", &ShowComingSoon},
    {"Shop", "ui/icon_shop", "ui.home.shop", &ShowComingSoon},
    {"Settings", "ui/icon_settings", "ui.home.settings", &Open<SettingsDialog>},
    {"Multiplayer", "ui/icon_multiplayer", "ui.home.multiplayer", &Open<MultiplayerDialog>},
}};
constexpr float MODE_SIZE = 112.0f;
// Distance between neighbouring centres, which leaves 168 - 112 = 56 units between two buttons.
constexpr float MODE_STEP = 168.0f;
constexpr float MODE_ROW_Y = 150.0f; // from the bottom of the screen
constexpr float CORNER_SIZE = 96.0f;
constexpr float CORNER_MARGIN = 70.0f; // from the screen's edges to a corner button's centre

void BuildMenu() {
    engine::GameObject& canvas = engine::GameObject::Create("HomeMenu");
    canvas.AddComponent<engine::ui::Canvas>();
    engine::Transform& root = canvas.transform();
    UiFactory::Picture(root, "Title", "ui/logo",
                       UiPlace::At({0.5f, 1.0f}, {400.0f, 174.0f}, {0.0f, -112.0f}));
    UiFactory::WideButton(root, "Play", true, "ui.home.play", "ui/icon_play",
                          UiPlace::At({0.5f, 0.5f}, {380.0f, 124.0f}, {0.0f, -36.0f}), &Open<LevelsDialog>);
    auto& quit = canvas.AddComponent<ButtonQuit>();
    UiFactory::RoundButton(root, "Quit", "ui/icon_quit",
                           UiPlace::At({0.0f, 1.0f}, {CORNER_SIZE, CORNER_SIZE}, {CORNER_MARGIN, -CORNER_MARGIN}),
                           ClickHandler::Call(quit, &ButtonQuit::OnQuitClicked));
    UiFactory::RoundButton(root, "Cloud", "ui/icon_cloud",
                           UiPlace::At({1.0f, 1.0f}, {CORNER_SIZE, CORNER_SIZE}, {-CORNER_MARGIN, -CORNER_MARGIN}),
                           &Open<CloudDialog>);
    // Stands left of the cloud button: its centre is at -70 - 96 - 24 = -190 against -70, which
    // leaves 24 units between the two edges.
    UiFactory::RoundButton(
        root, "FreeCoins", "ui/icon_video",
        UiPlace::At({1.0f, 1.0f}, {CORNER_SIZE, CORNER_SIZE}, {-CORNER_MARGIN - CORNER_SIZE - 24.0f, -CORNER_MARGIN}),
        &Open<AdsDialog>);
    // Centres the row on the middle of the screen. With six modes the first centre is at -168 * 5
    // * 0.5 = -420 and the last at -420 + 168 * 5 = 420.
    const float firstX = -MODE_STEP * (static_cast<float>(MODES.size()) - 1.0f) * 0.5f;
    for (std::size_t i = 0; i < MODES.size(); ++i) {
        const float x = firstX + MODE_STEP * static_cast<float>(i);
        UiFactory::RoundButton(
            root, MODES[i].name, MODES[i].icon,
            {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {MODE_SIZE, MODE_SIZE}, {x, MODE_ROW_Y}},
            MODES[i].open);
        // The caption's centre is at 150 - 84 = 66, so at 40 high it reaches up to 86, just below
        // the button's lower edge at 150 - 56 = 94. It is as wide as the step, so neighbouring
        // captions meet without overlapping.
        UiFactory::Label(
            root, std::string(MODES[i].name) + " Label", MODES[i].labelKey, 22,
            {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {MODE_STEP, 40.0f}, {x, MODE_ROW_Y - 84.0f}},
            UiFactory::WHITE);
    }
}

} // namespace

void BuildHome(engine::Scene& /*scene*/) {
    engine::Camera& camera = LevelStage::AddCamera(HOME_CAMERA_POINT);
    // The camera stands still at home: it is placed, but follows nobody.
    camera.gameObject().AddComponent<CameraFollow>().m_dump = 0.0f;
    // A separate object holds the point, since the manager refers to a transform and moves the
    // camera there in its Start.
    engine::GameObject& cameraPoint = engine::GameObject::Create("Camera Point");
    cameraPoint.transform().setPosition(HOME_CAMERA_POINT);

    LevelStage::AddMeadow(HOME_PLAYER_START);
    LevelStage::AddMusic("music_home");
    BuildMenu();

    auto& manager = engine::GameObject::Create("HomeManager").AddComponent<HomeManager>();
    // Both settings are read in HomeManager::Start, so they have to be filled in before it runs.
    manager.m_spawnPoint = &cameraPoint.transform();
    manager.m_greetingTextKey = "ui.home.greeting";
}
