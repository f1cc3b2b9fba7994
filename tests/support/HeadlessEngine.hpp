#pragma once
// A headless engine for one test, over a persistent data folder of its own, so its settings and saved
// game are never those of another test running at the same time. A new engine is a new run of the
// persistent singletons, so instances destroyed by an earlier engine can be made again.
//
// The folder is a base placed before the engine: it exists before the engine reads its settings
// and is removed only after the engine's last save.

#include "tests/support/TestFolder.hpp"

#include "engine/core/Engine.hpp"

class HeadlessEngine : private TestFolder, public engine::Engine {
public:
    HeadlessEngine() : engine::Engine({.headless = true, .dataDirectory = TestFolder::path()}) {}

    const std::filesystem::path& dataFolder() const { return TestFolder::path(); }
    // One frame, at 50 frames a second unless told otherwise.
    void RunFrame(float realDelta = 0.02f) { engine::Engine::RunFrame(realDelta); }
};
