// Every text of the menus, windows and overlays fits its box, in every language the game ships and at
// a 16:9 screen, a tall phone's 20:9 and a small screen: the home screen, every window (levels,
// pause, settings, help, exit, generator, chest, free coins, cloud, multiplayer, the question box,
// the map list, the editor's menu), the summary, the shell of the generator, the editor in draw mode
// and the waiting overlay.

#include "tests/support/TestFolder.hpp"

#include "game/core/data/ContextStartup.hpp"
#include "game/core/localization/LocalizationManager.hpp"
#include "game/editor/MapEditorCore.hpp"
#include "game/editor/MapEditorDialog.hpp"
#include "game/editor/MapEditorMenuDialog.hpp"
#include "game/network/ZetNetworkManager.hpp"
#include "game/scenes/GameContent.hpp"
#include "game/core/data/Context.hpp"
#include "game/ui/dialogs/AdsDialog.hpp"
#include "game/ui/dialogs/ChestDialog.hpp"
#include "game/ui/dialogs/CloudDialog.hpp"
#include "game/ui/dialogs/DialogSystem.hpp"
#include "game/ui/dialogs/ExitDialog.hpp"
#include "game/ui/dialogs/GeneratorDialog.hpp"
#include "game/ui/dialogs/HelpDialog.hpp"
#include "game/ui/dialogs/LevelsDialog.hpp"
#include "game/ui/dialogs/MultiplayerDialog.hpp"
#include "game/ui/dialogs/PauseDialog.hpp"
#include "game/ui/dialogs/PopupDialog.hpp"
#include "game/ui/dialogs/SettingsDialog.hpp"
#include "game/ui/dialogs/UINetworkWaiter.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// One run of the test: a language and a screen size in pixels.
struct ScreenCase {
    SystemLanguage language;
    int width;
    int height;
};

// Builds the whole game anew for each parameter, so no window or language carries over from one
// case to the next. GetParam() is already valid in the constructor.
class ScreenText : public ::testing::TestWithParam<ScreenCase> {
protected:
    ScreenText() {
        // The size is set before the interface is installed and any scene is loaded, so that
        // everything laid out later starts from it.
        engine::Screen::SetSize(GetParam().width, GetParam().height);
        ContextStartup::Clear();
        RegisterGameContent();
        engine::InstallPhysics(m_engine);
        engine::ui::InstallUi(m_engine);
        // Set before the first scene is loaded, so its texts are built in the language under test;
        // the test asserts it first, as otherwise it would measure the wrong words.
        LocalizationManager::SetLocalization(GetParam().language);
        Network::ZetNetworkManager& manager = Network::ZetNetworkManager::Create();
        manager.m_bindAddress = "127.0.0.1";
        manager.m_port = 0;
        EXPECT_TRUE(manager.ZetStartOffline());
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_engine.RunFrame(0.02f);
        }
    }
    // Every shown text of the loaded scenes is at most as wide and as high as its box.
    void ExpectTextsFit(const std::string& screen) {
        // Counts the measured texts, because a screen that failed to appear would otherwise pass
        // with nothing to check.
        int checked = 0;
        for (const engine::ui::Text* text : engine::FindObjectsOfType<engine::ui::Text>()) {
            const engine::ui::RectTransform* box = text->rectTransform();
            // A text without a rectangle has no box to compare with, and an empty one needs no
            // room; neither is counted.
            if (box == nullptr || text->text().empty()) {
                continue;
            }
            // The size the text asks for is compared with the rectangle it was given after layout,
            // so frames must have run before this is called.
            const engine::Vector2 needed = text->PreferredSize();
            const engine::ui::Rect room = box->rect();
            // Half a unit is allowed for rounding: in a box 100 wide, a text of 100.4 passes and
            // one of 100.6 fails. The failure names the screen and the text, since a single call
            // checks many.
            EXPECT_LE(needed.x, room.width() + 0.5f) << screen << ": \"" << text->text() << "\" is too wide";
            EXPECT_LE(needed.y, room.height() + 0.5f) << screen << ": \"" << text->text() << "\" is too high";
            ++checked;
        }
        EXPECT_GT(checked, 0) << screen;
    }
    template <class T> static T& Window() { return *DialogSystem::Instance()->GetDialog<T>(); }

    // Declared before the engine, whose initialiser takes the path from it.
    TestFolder m_folder;
    engine::Engine m_engine{{.headless = true, .dataDirectory = m_folder.path()}};
};

TEST_P(ScreenText, EveryTextFitsItsBox) {
    ASSERT_EQ(LocalizationManager::Instance()->Language(), GetParam().language);
    // Scenes are loaded directly, one after another in the same engine, with no load request or
    // waiting in between.
    for (const char* scene : {"Home", "PostLevel", "Generator", "MapEditor"}) {
        m_engine.scenes().LoadScene(scene);
        Frames(3);
        // The editor's labels are on the draw mode's panel.
        if (auto* editor = engine::FindObjectOfType<MapEditorCore>()) {
            // Only a scene that holds a MapEditorCore gets here. The extra frame afterwards lets
            // the newly shown panel be laid out before it is measured.
            editor->ChangeEditorState(true);
            Frames(1);
        }
        ExpectTextsFit(scene);
    }
    // The loop ended in the editor, so the windows are opened over a fresh home screen instead.
    m_engine.scenes().LoadScene("Home");
    Frames(2);
    // Windows are opened in groups, as a single call of ExpectTextsFit measures the texts of all
    // that are shown.
    Window<LevelsDialog>().Show();
    Window<PauseDialog>().Show();
    // Twelve frames are 0.24 s, time for the windows to open and settle before their boxes are
    // read.
    Frames(12);
    ExpectTextsFit("levels and pause");
    // The group is closed and given the same 0.24 s to go, so its texts don't count towards the
    // next group, whose failures would then carry the wrong label.
    DialogSystem::Instance()->HideAll();
    Frames(12);
    Window<SettingsDialog>().Show();
    Window<GeneratorDialog>().Show();
    Window<CloudDialog>().Show();
    Frames(12);
    ExpectTextsFit("settings, generator and cloud");
    DialogSystem::Instance()->HideAll();
    Frames(12);
    Window<MultiplayerDialog>().Show();
    Window<AdsDialog>().Show();
    Window<ExitDialog>().Show();
    Frames(12);
    ExpectTextsFit("multiplayer, free coins and exit");
    DialogSystem::Instance()->HideAll();
    Frames(12);
    Window<MapEditorDialog>().Show();
    Window<MapEditorMenuDialog>().Show();
    Frames(12);
    ExpectTextsFit("map list and editor menu");
    DialogSystem::Instance()->HideAll();
    Frames(12);
    // The longest reward names of each kind.
    Window<ChestDialog>().Show(*Context::RewardViewData().FindRewardById("overalls"));
    Window<HelpDialog>().Show();
    // Takes text keys rather than finished text, so the question is measured in the language of
    // the case. The three flags joined together ask for three buttons at once, which leaves the
    // least room for each label.
    Window<PopupDialog>().ShowLocalized("ui.dialog.map_editor.delete_title", "ui.dialog.map_editor.delete_text",
                                        DialogAction::Yes | DialogAction::No | DialogAction::Cancel, nullptr);
    // The waiting overlay doesn't come from the DialogSystem like the windows, so it is built and
    // switched on by itself.
    UINetworkWaiter::Build().SetWaiterActive(true);
    Frames(12);
    ExpectTextsFit("windows");
}

// Two languages at three sizes make six cases: 1280x720 and 960x540 are both 16:9, and 2400x1080
// is 20:9.
INSTANTIATE_TEST_SUITE_P(LanguagesAndSizes, ScreenText,
                         ::testing::Values(ScreenCase{SystemLanguage::English, 1280, 720},
                                           ScreenCase{SystemLanguage::English, 2400, 1080},
                                           ScreenCase{SystemLanguage::English, 960, 540},
                                           ScreenCase{SystemLanguage::Russian, 1280, 720},
                                           ScreenCase{SystemLanguage::Russian, 2400, 1080},
                                           ScreenCase{SystemLanguage::Russian, 960, 540}),
                         [](const auto& screen) {
                             // Builds a suffix such as English_1280x720. GoogleTest accepts only
                             // letters, digits and underscores in these names and needs them
                             // unique, which language plus size ensures.
                             return std::string(SystemLanguageName(screen.param.language)) + "_" +
                                    std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
                         });

} // namespace
