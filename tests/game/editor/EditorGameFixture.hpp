#pragma once
// The whole game in one headless process, offline, over a data folder of the test's own: its scenes,
// templates and windows, for the editor's scene and the map list as a player reaches them.

#include "tests/support/TestFolder.hpp"

#include "game/core/data/ContextStartup.hpp"
#include "game/network/ZetNetworkManager.hpp"
#include "game/scenes/GameContent.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/TextFile.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/UiSystem.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class EditorGameFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 0.02f;

    EditorGameFixture() {
        engine::Screen::SetSize(1280, 720);
        ContextStartup::Clear();
        RegisterGameContent();
        engine::InstallPhysics(m_engine);
        engine::ui::InstallUi(m_engine);
        m_network = &Network::ZetNetworkManager::Create();
        m_network->m_bindAddress = "127.0.0.1";
        m_network->m_port = 0;
        EXPECT_TRUE(m_network->ZetStartOffline());
        Frames(3);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_engine.RunFrame(FRAME);
        }
    }
    std::string ActiveScene() { return m_engine.scenes().activeScene().name(); }
    std::filesystem::path MapFile(const std::string& name) const { return m_folder.path() / "Maps" / (name + ".map"); }
    void WriteMap(const std::string& name, const std::string& text) const {
        ASSERT_TRUE(engine::TextFile::WriteAtomically(MapFile(name), text));
    }

    TestFolder m_folder;
    engine::Engine m_engine{{.headless = true, .dataDirectory = m_folder.path()}};
    Network::ZetNetworkManager* m_network = nullptr;
};
