#pragma once
// A log sink that keeps every line, for tests that check what was logged. Installs itself for its
// lifetime: `CaptureLogSink::Scope capture;` then `capture->Contains(...)`.

#include "engine/core/Log.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class CaptureLogSink final : public LogSink {
public:
    void Write(const LogRecord& record) override { m_records.push_back(record); }

    const std::vector<LogRecord>& records() const { return m_records; }
    void Clear() { m_records.clear(); }
    // Whether a line of that level holds `text` (a substring match).
    bool Contains(LogLevel level, std::string_view text) const;
    // How many lines of that level hold `text`.
    int Count(LogLevel level, std::string_view text) const;
    // How many lines of that level there are.
    int Count(LogLevel level) const;

    // Adds a capture sink to the log for the life of the scope.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        CaptureLogSink* operator->() const { return m_sink.get(); }
        CaptureLogSink& operator*() const { return *m_sink; }

    private:
        std::shared_ptr<CaptureLogSink> m_sink;
    };

private:
    std::vector<LogRecord> m_records;
};

} // namespace engine
