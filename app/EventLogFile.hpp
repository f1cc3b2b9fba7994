#pragma once
// Writes the run's events (scene changes, recorded events, every log line with its level) to a
// file as JSON lines, each stamped with the frame and the game time.

#include "engine/core/Log.hpp"
#include "engine/core/Subscription.hpp"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace engine {
class Engine;
}

class EventLogFile {
public:
    // False when the file cannot be opened.
    bool Open(const std::filesystem::path& path, engine::Engine& engine);
    ~EventLogFile();

private:
    class LogForwarder;
    void Write(const nlohmann::json& event);

    std::ofstream m_out;
    engine::Engine* m_engine = nullptr;
    std::shared_ptr<LogForwarder> m_logSink;
    // The recorder and the scene manager, written to the file while the file is open.
    std::vector<engine::Subscription> m_subscriptions;
};
