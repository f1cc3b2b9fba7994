#pragma once
// The log: information, warning and error lines, fanned out to sinks (the console, a capture sink
// in tests, the runner's event file). Messages are written exactly as given.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogRecord {
    LogLevel level;
    std::string message;
    std::string context; // name of the object the line is about, empty when none
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogRecord& record) = 0;
};

class Log {
public:
    static void Info(std::string_view message);
    static void Info(std::string_view message, const Object& context);
    static void Warning(std::string_view message);
    static void Warning(std::string_view message, const Object& context);
    static void Error(std::string_view message);
    static void Error(std::string_view message, const Object& context);
    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    // The console sink is on by default; quiet runs and tests may switch it off.
    static void SetConsoleEnabled(bool enabled);
    static void SetConsoleMinimumLevel(LogLevel level);
};

} // namespace engine
