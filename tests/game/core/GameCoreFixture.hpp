#pragma once
// A fresh game for one test: its own persistent data folder (so its own settings store and saved
// game), a new run of the persistent singletons, a headless engine and the context template.

#include "tests/support/TestFolder.hpp"

#include "game/core/data/Context.hpp"
#include "game/core/data/ContextStartup.hpp"

#include "engine/core/Engine.hpp"

#include <gtest/gtest.h>

class GameCoreFixture : public ::testing::Test {
protected:
    GameCoreFixture() {
        ContextStartup::Clear();
        Context::RegisterTemplate();
    }

    // A fresh engine (and run) over the same data folder, as when the game is started again.
    void Restart() {
        m_engine.reset();
        m_engine = std::make_unique<engine::Engine>(engine::EngineConfig{true, m_folder.path()});
    }

    TestFolder m_folder;
    std::unique_ptr<engine::Engine> m_engine =
        std::make_unique<engine::Engine>(engine::EngineConfig{true, m_folder.path()});
};
