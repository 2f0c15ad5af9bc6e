/*
 * Funnels messages of three levels into Write, which hands each one to the innermost live capture
 * or, without one, to a single process-wide sink.
 */
#include "framework/BraskLogger.h"

#include <utility>

#include "framework/BraskLogCapture.h"

namespace Brask {

namespace {
// A function-local static is built on first use, so a message logged during static initialisation
// still finds a valid, empty sink.
BraskLogger::Sink& CurrentSink() {
    static BraskLogger::Sink sink;
    return sink;
}
}  // namespace

void BraskLogger::Log(std::string_view text, bool) { Write(Engine::LogLevel::Info, text); }
void BraskLogger::LogWarning(std::string_view text, bool) { Write(Engine::LogLevel::Warning, text); }
void BraskLogger::LogError(std::string_view text) { Write(Engine::LogLevel::Error, text); }

void BraskLogger::SetSink(Sink sink) { CurrentSink() = std::move(sink); }
bool BraskLogger::HasSink() { return static_cast<bool>(CurrentSink()); }

BraskLogger::Sink BraskLogger::EngineLogSink() {
    return [](Engine::LogLevel level, std::string_view text) { Engine::Log::Write(level, text); };
}

void BraskLogger::Write(Engine::LogLevel level, std::string_view text) {
    // A live capture takes the message instead of the sink, as the engine's log capture does.
    if (BraskLogCapture* capture = BraskLogCapture::Innermost()) {
        capture->Add(level, text);
        return;
    }
    // Calling an empty std::function throws, so this test is what keeps a logger without a sink
    // silent.
    if (const Sink& sink = CurrentSink()) sink(level, text);
}

}  // namespace Brask
