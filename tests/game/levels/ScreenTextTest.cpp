// Every text of the menus, windows and overlays fits its box, in every language the game ships: the
// home screen, the level list, the pause window, the question box's buttons, the summary, the shells
// of the generator and the editor, and the waiting overlay.

#include "tests/support/TestFolder.hpp"

#include "game/core/data/ContextStartup.hpp"
#include "game/core/localization/LocalizationManager.hpp"
#include "game/network/ZetNetworkManager.hpp"
#include "game/scenes/GameContent.hpp"
#include "game/ui/dialogs/DialogSystem.hpp"
#include "game/ui/dialogs/LevelsDialog.hpp"
#include "game/ui/dialogs/PauseDialog.hpp"
#include "game/ui/dialogs/PopupDialog.hpp"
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

class ScreenText : public ::testing::TestWithParam<SystemLanguage> {
protected:
    ScreenText() {
        engine::Screen::SetSize(1280, 720);
        ContextStartup::Clear();
        RegisterGameContent();
        engine::InstallPhysics(m_engine);
        engine::ui::InstallUi(m_engine);
        LocalizationManager::SetLocalization(GetParam());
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
        int checked = 0;
        for (const engine::ui::Text* text : engine::FindObjectsOfType<engine::ui::Text>()) {
            const engine::ui::RectTransform* box = text->rectTransform();
            if (box == nullptr || text->text().empty()) {
                continue;
            }
            const engine::Vector2 needed = text->PreferredSize();
            const engine::ui::Rect room = box->rect();
            EXPECT_LE(needed.x, room.width() + 0.5f) << screen << ": \"" << text->text() << "\" is too wide";
            EXPECT_LE(needed.y, room.height() + 0.5f) << screen << ": \"" << text->text() << "\" is too high";
            ++checked;
        }
        EXPECT_GT(checked, 0) << screen;
    }
    template <class T> static T& Window() { return *DialogSystem::Instance()->GetDialog<T>(); }

    TestFolder m_folder;
    engine::Engine m_engine{{.headless = true, .dataDirectory = m_folder.path()}};
};

TEST_P(ScreenText, EveryTextFitsItsBox) {
    ASSERT_EQ(LocalizationManager::Instance()->Language(), GetParam());
    for (const char* scene : {"Home", "PostLevel", "Generator", "MapEditor"}) {
        m_engine.scenes().LoadScene(scene);
        Frames(3);
        ExpectTextsFit(scene);
    }
    m_engine.scenes().LoadScene("Home");
    Frames(2);
    Window<LevelsDialog>().Show();
    Window<PauseDialog>().Show();
    Window<PopupDialog>().ShowLocalized("ui.dialog.map_editor.delete_title", "ui.dialog.map_editor.delete_text",
                                        DialogAction::Yes | DialogAction::No | DialogAction::Cancel, nullptr);
    UINetworkWaiter::Build().SetWaiterActive(true);
    Frames(12);
    ExpectTextsFit("windows");
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenText, ::testing::Values(SystemLanguage::English, SystemLanguage::Russian),
                         [](const auto& language) { return std::string(SystemLanguageName(language.param)); });

} // namespace
