#pragma once

#include <string_view>

namespace Brask {

// The framework's logger. It takes every message and writes none: framework
// diagnostics are meant to be silent. Callers still build their messages so a
// logger with output can replace this one without touching them.
class BraskLogger {
public:
    static void Log(std::string_view text, bool isImportant = false);
    static void LogWarning(std::string_view text, bool isImportant = false);
    static void LogError(std::string_view text);
};

}  // namespace Brask
