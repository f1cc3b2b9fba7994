/*
 * Answers queries with linear scans over the stored records and ties a sink's registration to a
 * scope object. The scope keeps the shared pointer it registered, so its destructor removes that
 * same sink.
 */
#include "engine/core/CaptureLogSink.hpp"

#include <algorithm>

namespace engine {

bool CaptureLogSink::Contains(LogLevel level, std::string_view text) const {
    return Count(level, text) > 0;
}

int CaptureLogSink::Count(LogLevel level, std::string_view text) const {
    return static_cast<int>(std::count_if(m_records.begin(), m_records.end(), [&](const LogRecord& record) {
        // An empty `text` is found at position 0, so it matches each record of the level.
        return record.level == level && record.message.find(text) != std::string::npos;
    }));
}

int CaptureLogSink::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(m_records.begin(), m_records.end(),
                      [level](const LogRecord& record) { return record.level == level; }));
}

CaptureLogSink::Scope::Scope() : m_sink(std::make_shared<CaptureLogSink>()) {
    Log::AddSink(m_sink);
}

CaptureLogSink::Scope::~Scope() {
    Log::RemoveSink(m_sink);
}

} // namespace engine
