#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;

enum class LogLevel : int { Info = 0, Warning = 1, Error = 2, None = 3 };

const char* LogLevelName(LogLevel level);
bool TryParseLogLevel(std::string_view text, LogLevel& level);

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string context;  // name of the context object, empty when none
};

// The engine's console. Lines below the minimum level are dropped; while a
// LogCapture is alive lines go to it instead of standard error.
class Log {
public:
    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

    static LogLevel MinimumLevel();
    static void SetMinimumLevel(LogLevel level);
};

// Collects every log line written while it lives (innermost capture wins).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    std::vector<std::string> Messages(LogLevel level) const;
    bool Contains(LogLevel level, std::string_view message) const;
    bool ContainsSubstring(LogLevel level, std::string_view part) const;
    size_t Count(LogLevel level) const;
    void Clear() { _entries.clear(); }

private:
    friend class Log;
    std::vector<LogEntry> _entries;
    LogCapture* _previous = nullptr;
};

}  // namespace Engine
