/*
 * Feeds a run's events into one file through the event recorder. The log sink and the scene
 * callbacks only record events, and Write does the output, called back by the recorder for what it
 * announces. Open builds this chain once the file is open, and the destructor takes the log sink
 * out again.
 */
#include "app/EventLogFile.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/EventRecorder.hpp"

#include <nlohmann/json.hpp>

class EventLogFile::LogForwarder final : public engine::LogSink {
public:
    void Write(const engine::LogRecord& record) override {
        nlohmann::json fields = {{"level", engine::LogLevelName(record.level)}, {"message", record.message}};
        if (!record.context.empty()) {
            fields["context"] = record.context;
        }
        engine::EventRecorder::Record("log", std::move(fields));
    }
};

bool EventLogFile::Open(const std::filesystem::path& path, engine::Engine& engine) {
    m_out.open(path, std::ios::trunc);
    if (!m_out) {
        return false;
    }
    // Write reads the clock through this pointer, so it is set before the subscription below can
    // call Write.
    m_engine = &engine;
    m_subscriptions.push_back(
        engine::EventRecorder::recorded().Add([this](const nlohmann::json& event) { Write(event); }));
    m_logSink = std::make_shared<LogForwarder>();
    engine::Log::AddSink(m_logSink);
    engine::SceneManager& scenes = engine.scenes();
    m_subscriptions.push_back(scenes.sceneLoaded.Add([](engine::Scene& scene) {
        engine::EventRecorder::Record("scene", {{"event", "loaded"}, {"scene", scene.name()}});
    }));
    m_subscriptions.push_back(scenes.sceneUnloaded.Add([](engine::Scene& scene) {
        engine::EventRecorder::Record("scene", {{"event", "unloaded"}, {"scene", scene.name()}});
    }));
    m_subscriptions.push_back(scenes.activeSceneChanged.Add([](engine::Scene& from, engine::Scene& to) {
        engine::EventRecorder::Record("scene",
                                      {{"event", "active"}, {"from", from.name()}, {"to", to.name()}});
    }));
    return true;
}

EventLogFile::~EventLogFile() {
    if (m_logSink) {
        engine::Log::RemoveSink(m_logSink);
    }
}

void EventLogFile::Write(const nlohmann::json& event) {
    nlohmann::json stamped = event;
    stamped["frame"] = m_engine->clock().frameCount;
    stamped["time"] = m_engine->clock().time;
    // The indent of -1 keeps an event on one line, and the replace handler substitutes invalid
    // UTF-8 in a message, where the default handler would throw.
    m_out << stamped.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    m_out.flush();
}
