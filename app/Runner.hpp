#pragma once
// Runs the game: windowed at real speed, or headless at a fixed frame delta for scripted play,
// screenshots, event logs and dumps.

#include "app/EventLogFile.hpp"
#include "app/NetworkSession.hpp"
#include "app/RunnerOptions.hpp"

#include <memory>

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
    bool Finish();

    RunnerOptions m_options;
    std::unique_ptr<engine::Engine> m_engine;
    EventLogFile m_eventLog;
    NetworkSession m_network;
};
