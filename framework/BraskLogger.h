#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Log.h"

namespace Brask {

// The framework's logger. Silent by default: framework diagnostics go nowhere
// until someone sets a sink (the host routes them to the engine log, tests
// capture them with BraskLogCapture).
class BraskLogger {
public:
    using Sink = std::function<void(Engine::LogLevel level, std::string_view text)>;

    static void Log(std::string_view text, bool isImportant = false);
    static void LogWarning(std::string_view text, bool isImportant = false);
    static void LogError(std::string_view text);

    // An empty sink silences the logger again.
    static void SetSink(Sink sink);
    static bool HasSink();
    // The sink that writes every message to Engine::Log at its level.
    static Sink EngineLogSink();

private:
    friend class BraskLogCapture;
    static void Write(Engine::LogLevel level, std::string_view text);
};

}  // namespace Brask
