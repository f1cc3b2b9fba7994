/*
 * Sends log lines to the console and to the registered sinks. The public Info, Warning and Error
 * calls end in Write, which builds one record and passes it on. The console switch and minimum
 * level apply to the console alone, so sinks receive records of every level even when it is off.
 */
#include "engine/core/Log.hpp"

#include "engine/core/Object.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <vector>

namespace engine {

namespace {

struct LogState {
    std::vector<std::shared_ptr<LogSink>> sinks;
    bool consoleEnabled = true;
    LogLevel consoleMinimum = LogLevel::Info;
    std::shared_ptr<spdlog::logger> console;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& state() {
    static LogState instance;
    return instance;
}

spdlog::logger& console() {
    LogState& s = state();
    // spdlog registers loggers by name and throws on a second one of the same name, so this one is
    // created once and kept.
    if (!s.console) {
        s.console = spdlog::stderr_color_st("zet");
        s.console->set_pattern("[%^%l%$] %v");
    }
    return *s.console;
}

} // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    const LogRecord record{level, std::string(message), context != nullptr ? context->name() : std::string()};
    LogState& s = state();
    if (s.consoleEnabled && level >= s.consoleMinimum) {
        const auto spdLevel = level == LogLevel::Error     ? spdlog::level::err
                              : level == LogLevel::Warning ? spdlog::level::warn
                                                           : spdlog::level::info;
        // The text goes in as an argument, so braces in it are not read as format fields.
        console().log(spdLevel, "{}", record.message);
    }
    // A sink may remove itself while writing; write to a snapshot.
    const auto sinks = s.sinks;
    // The copied pointers also keep a removed sink alive until the loop ends.
    for (const auto& sink : sinks) {
        sink->Write(record);
    }
}

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Info(std::string_view message, const Object& context) {
    Write(LogLevel::Info, message, &context);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Warning(std::string_view message, const Object& context) {
    Write(LogLevel::Warning, message, &context);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}
void Log::Error(std::string_view message, const Object& context) {
    Write(LogLevel::Error, message, &context);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    state().sinks.push_back(std::move(sink));
}

// Removes every entry of the sink, so one added twice is gone after one call.
void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    std::erase(state().sinks, sink);
}

void Log::SetConsoleEnabled(bool enabled) {
    state().consoleEnabled = enabled;
}

void Log::SetConsoleMinimumLevel(LogLevel level) {
    state().consoleMinimum = level;
}

} // namespace engine
