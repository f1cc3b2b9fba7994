/*
 * Carries a run from its options to its exit code. The tool options return early, before an engine
 * exists; otherwise Prepare builds the engine and the game, RunFrames steps it, and Finish writes
 * the closing output and destroys the engine. Screenshot requests collect in m_pendingScreenshots
 * before a frame and are checked right after it, and a missing one counts against the exit code at
 * the end.
 */
#include "app/Runner.hpp"

#include "app/LevelRequest.hpp"
#include "app/LevelTools.hpp"
#include "app/Platform.hpp"
#include "app/WorldDump.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/scenes/GameContent.hpp"

#include <chrono>
#include <cstdio>
#include <thread>

Runner::Runner(RunnerOptions options) : m_options(std::move(options)) {}

// Defined here because the header only declares the engine class, and the unique_ptr needs the
// full type to delete it.
Runner::~Runner() = default;

// When several tool options are given, the first match wins: sounds, then layout, then level
// check.
int Runner::Run() {
    if (!m_options.exportSoundsDir.empty()) {
        return ExportSounds(m_options.exportSoundsDir) ? 0 : 1;
    }
    if (!m_options.layout.empty()) {
        return LevelTools::PrintLayout(m_options.layout);
    }
    if (!m_options.checkLevel.empty()) {
        return LevelTools::CheckLevels(m_options.checkLevel, m_options.seeds, m_options.route);
    }
    if (!Prepare()) {
        return 1;
    }
    RunFrames();
    // Finish stands first in the condition, so the dump and hash are written even when the join
    // failed.
    return Finish() && !m_network.hasFailed() ? 0 : 1;
}

bool Runner::Prepare() {
    engine::EngineConfig config;
    config.headless = m_options.headless;
    config.dataDirectory = m_options.dataDir;
    m_engine = std::make_unique<engine::Engine>(config);
    // Opened straight after the engine is made, so the log lines and scene loads of the later
    // steps reach the file.
    if (!m_options.eventsFile.empty() && !m_eventLog.Open(m_options.eventsFile, *m_engine)) {
        engine::Log::Error("Cannot write the event log " + m_options.eventsFile.string());
        return false;
    }
    // Seeded ahead of the content and the start scene, so random numbers drawn while they load
    // already follow the seed.
    if (m_options.seed) {
        engine::Random::InitState(*m_options.seed);
    }
    if (!InstallPlatform(*m_engine, m_options)) {
        return false;
    }
    RegisterGameContent();
    if (!LoadStartScene() || !m_network.Start(m_options)) {
        return false;
    }
    // A generated level takes precedence: with both options given, --level is not looked at.
    if (!m_options.generate.empty()) {
        const std::optional<GeneratedLevelRequest> level = LevelTools::LevelToGenerate(m_options.generate);
        return level && LevelRequest::CreateGenerated(level->complexity, level->seed) != nullptr;
    }
    return !m_options.level || LevelRequest::Create(*m_options.level) != nullptr;
}

bool Runner::LoadStartScene() {
    const std::string scene = m_options.scene.empty() ? std::string(StartSceneName()) : m_options.scene;
    if (!engine::SceneManager::IsRegistered(scene)) {
        std::string known;
        for (const std::string& name : engine::SceneManager::RegisteredNames()) {
            known += (known.empty() ? "" : ", ") + name;
        }
        engine::Log::Error("Unknown scene '" + scene + "'. Known scenes: " + known);
        return false;
    }
    return m_engine->scenes().LoadScene(scene);
}

void Runner::RunFrames() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    // A limit of 0 means no limit. Frames count from 1, so lastFrame then stays false and the loop
    // ends when the application quits.
    for (int frame = 1; m_options.frames == 0 || frame <= m_options.frames; ++frame) {
        if (engine::Application::isQuitting()) {
            break;
        }
        const bool lastFrame = frame == m_options.frames;
        // With K = 3 this picks frames 3, 6 and 9, the first saved as frame_000003.png.
        if (m_options.screenshotEvery > 0 && frame % m_options.screenshotEvery == 0) {
            char name[32];
            std::snprintf(name, sizeof name, "frame_%06d.png", frame);
            RequestScreenshot(m_options.screenshotDir / name);
        }
        if (lastFrame && !m_options.screenshot.empty()) {
            RequestScreenshot(m_options.screenshot);
        }
        const auto now = Clock::now();
        if (m_options.headless) {
            m_engine->RunFrame(m_options.frameDelta);
            CheckScreenshots();
            if (m_options.paced) {
                // The wait is measured from the start of the frame, so the time spent on it
                // counts: at a delta of 0.02, a frame that took 5 ms sleeps about 15 ms more. A
                // frame that overran does not sleep.
                std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(
                                                        std::chrono::duration<float>(m_options.frameDelta)));
            }
            continue;
        }
        // The delta runs from the start of the previous frame to the start of this one, so it
        // includes the sleep below.
        m_engine->RunFrame(std::chrono::duration<float>(now - last).count());
        CheckScreenshots();
        last = now;
        // A target of 60 gives 16666 microseconds per frame; zero or less leaves the loop without
        // a wait of its own.
        if (const int target = engine::Application::targetFrameRate(); target > 0) {
            std::this_thread::sleep_until(now + std::chrono::microseconds(1'000'000 / target));
        }
    }
}

void Runner::RequestScreenshot(const std::filesystem::path& path) {
    std::error_code ignored;
    // Only a regular file is removed. symlink_status does not follow links, so a link or a
    // directory at this path stays as it is.
    if (std::filesystem::symlink_status(path, ignored).type() == std::filesystem::file_type::regular) {
        std::filesystem::remove(path, ignored);
    }
    ::RequestScreenshot(*m_engine, path);
    m_pendingScreenshots.push_back(path);
}

void Runner::CheckScreenshots() {
    for (const std::filesystem::path& path : m_pendingScreenshots) {
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(path, ignored)) {
            engine::Log::Error("Cannot write the screenshot " + path.string());
            m_screenshotFailed = true;
        }
    }
    m_pendingScreenshots.clear();
}

bool Runner::Finish() {
    bool ok = !m_screenshotFailed;
    // The dump and the hash read the live engine, so both come before the reset below. A failed
    // dump does not skip the remaining steps.
    if (!m_options.dumpFile.empty() && !WorldDump::Write(*m_engine, m_options.dumpFile)) {
        engine::Log::Error("Cannot write the dump " + m_options.dumpFile.string());
        ok = false;
    }
    if (m_options.stateHash) {
        std::printf("state hash %016llx\n", static_cast<unsigned long long>(WorldDump::Hash(*m_engine)));
    }
    m_engine.reset();
    return ok;
}
