#pragma once
// A headless engine for one test of the game core, with a data folder of its own; a new engine is a
// new run of the persistent singletons, so instances destroyed by an earlier test can be made again.

#include "tests/support/TestDataFolder.hpp"

#include "engine/core/Engine.hpp"

class GameCoreEngine {
public:
    engine::Engine& engine() { return m_engine; }
    engine::SceneManager& scenes() { return m_engine.scenes(); }
    void RunFrame(float realDelta = 0.02f) { m_engine.RunFrame(realDelta); }

private:
    TestDataFolder m_folder;
    engine::Engine m_engine{{true, m_folder.path()}};
};
