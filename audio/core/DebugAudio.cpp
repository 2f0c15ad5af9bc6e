/*
 * Takes the log calls and does nothing with them; the Show switches are not looked at here, so
 * turning them changes nothing.
 */
#include "audio/core/DebugAudio.h"

namespace KorvaneAudio {

void DebugAudio::Log(std::string_view, std::string_view, std::string_view, int) {}
void DebugAudio::LogWarning(std::string_view, std::string_view, std::string_view, int) {}
void DebugAudio::LogPriorityWarning(std::string_view, std::string_view, std::string_view, int) {}
void DebugAudio::LogError(std::string_view, std::string_view, std::string_view, int) {}

// Hands back the bare message: member, file and line do not reach the text.
std::string DebugAudio::FormatMessage(std::string_view message, std::string_view, std::string_view, int) {
    return std::string(message);
}

}  // namespace KorvaneAudio
