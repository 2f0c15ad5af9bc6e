/*
 * Sends log lines either to standard error or to the innermost live capture. Info, Warning and
 * Error all go through Write, which looks at the current capture first and applies the minimum
 * level only when there is none. Captures form a stack linked through their previous pointers, and
 * their query methods scan the recorded entries in the order written.
 */
#include "platform/core/Log.h"

#include <cstdio>

#include "platform/core/Object.h"

namespace Engine {

namespace {
LogLevel g_minimumLevel = LogLevel::Info;
// Not owned: points at the innermost live capture, or null when lines go to standard error.
LogCapture* g_capture = nullptr;
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::None: return "none";
    }
    // Reached only by a value outside the enumeration, such as a cast integer.
    return "info";
}

// Matches the exact lowercase names from LogLevelName, so "Error" fails; on failure the caller's
// level is left as it was.
bool TryParseLogLevel(std::string_view text, LogLevel& level) {
    for (LogLevel candidate : {LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::None}) {
        if (text == LogLevelName(candidate)) {
            level = candidate;
            return true;
        }
    }
    return false;
}

void Log::Info(std::string_view message, const Object* context) { Write(LogLevel::Info, message, context); }
void Log::Warning(std::string_view message, const Object* context) { Write(LogLevel::Warning, message, context); }
void Log::Error(std::string_view message, const Object* context) { Write(LogLevel::Error, message, context); }

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    // Comes before the level filter, so a capture records an Info line even when the minimum is
    // Error.
    if (g_capture != nullptr) {
        // The message and the object's name are copied, so an entry stays valid after both are
        // gone.
        g_capture->_entries.push_back(
            LogEntry{level, std::string(message), context ? context->GetName() : std::string()});
        return;
    }
    // Relies on the numeric order of the levels. With None (3) as the minimum, Info, Warning and
    // Error all fall below it and nothing is printed.
    if (level < g_minimumLevel || level == LogLevel::None) return;
    if (context != nullptr) {
        // A string_view need not end in a zero byte, so the length is passed explicitly.
        std::fprintf(stderr, "[%s] %.*s (%s)\n", LogLevelName(level), static_cast<int>(message.size()),
                     message.data(), context->GetName().c_str());
    } else {
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()), message.data());
    }
}

LogLevel Log::MinimumLevel() { return g_minimumLevel; }
void Log::SetMinimumLevel(LogLevel level) { g_minimumLevel = level; }

LogCapture::LogCapture() : _previous(g_capture) { g_capture = this; }
// Captures must end in reverse order of their creation, as nested scopes do; otherwise this would
// reinstate the wrong one.
LogCapture::~LogCapture() { g_capture = _previous; }

std::vector<std::string> LogCapture::Messages(LogLevel level) const {
    std::vector<std::string> result;
    for (const auto& entry : _entries)
        if (entry.level == level) result.push_back(entry.message);
    return result;
}

bool LogCapture::Contains(LogLevel level, std::string_view message) const {
    for (const auto& entry : _entries)
        if (entry.level == level && entry.message == message) return true;
    return false;
}

// An empty part matches any entry of that level.
bool LogCapture::ContainsSubstring(LogLevel level, std::string_view part) const {
    for (const auto& entry : _entries)
        if (entry.level == level && entry.message.find(part) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    size_t count = 0;
    for (const auto& entry : _entries)
        if (entry.level == level) ++count;
    return count;
}

}  // namespace Engine
