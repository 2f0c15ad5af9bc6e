#pragma once

#include <string>
#include <string_view>

namespace KorvaneAudio {

// The audio framework's debug log. Audio writes nothing to the log: these
// keep the call sites and the switches, and drop the text.
class DebugAudio {
public:
    static inline bool ShowLogs = true;
    static inline bool ShowWarnings = true;
    static inline bool ShowErrors = true;

    static void Log(std::string_view message, std::string_view member = {}, std::string_view file = {}, int line = 0);
    static void LogWarning(std::string_view message, std::string_view member = {}, std::string_view file = {},
                           int line = 0);
    static void LogPriorityWarning(std::string_view message, std::string_view member = {},
                                   std::string_view file = {}, int line = 0);
    static void LogError(std::string_view message, std::string_view member = {}, std::string_view file = {},
                         int line = 0);
    static std::string FormatMessage(std::string_view message, std::string_view member = {},
                                     std::string_view file = {}, int line = 0);
};

}  // namespace KorvaneAudio
