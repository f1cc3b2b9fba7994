#pragma once
// Runs the game: windowed at real speed, or headless at a fixed frame delta for scripted play,
// screenshots, event logs and dumps.

#include "app/EventLogFile.hpp"
#include "app/NetworkSession.hpp"
#include "app/RunnerOptions.hpp"

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {
class Engine;
}

class Runner {
public:
    explicit Runner(RunnerOptions options);
    ~Runner();

    // The process exit code: 0 on success, non-zero after a clear error line.
    int Run();

private:
    bool Prepare();
    bool LoadStartScene();
    void RunFrames();
    // Asks for a PNG of the coming frame, and after the frame whether it was written: the renderer
    // reports no failure, so the file must be there (an older one is removed first).
    void RequestScreenshot(const std::filesystem::path& path);
    void CheckScreenshots();
    bool Finish();

    RunnerOptions m_options;
    std::unique_ptr<engine::Engine> m_engine;
    EventLogFile m_eventLog;
    NetworkSession m_network;
    std::vector<std::filesystem::path> m_pendingScreenshots;
    bool m_screenshotFailed = false;
};
