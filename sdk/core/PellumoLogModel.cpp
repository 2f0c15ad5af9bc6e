/*
 * Passes log messages on to the engine's log and turns errors into exception reports. Plain errors
 * are first tested against a list of ignored fragments, while formatted errors skip that test;
 * both then meet in LogAndReport, which writes the line and calls PellumoDebug. The format methods
 * first build their text with TryFormat and write nothing more when that fails.
 */
#include "sdk/core/PellumoLogModel.h"

#include <exception>
#include <typeindex>

#include "framework/TypeExtensions.h"
#include "platform/async/OperationCanceled.h"
#include "platform/core/Log.h"
#include "sdk/core/PellumoDebug.h"

namespace Pellumo::PellumoSpace {

namespace {

constexpr std::string_view kFailurePrefix = "[PellumoLogModel] Error logging message: ";

// The composite text, or none with the failure logged.
bool TryFormat(std::string_view format, PellumoLogModel::FormatArgs args, std::string& text) {
    try {
        text = Brask::TextFormat::FormatList(format, args);
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string(kFailurePrefix) + error.what());
        return false;
    }
}

}  // namespace

// The fragments match anywhere in a message and with regard to letter case, so a short or common
// one would silence unrelated errors.
PellumoLogModel::PellumoLogModel()
    : _ignoringMessages{CanceledAccountRetrievalMessage(), "WebException", "WebConnection", "NameResolutionFailure"} {}

// The type name is taken from the type itself, so the ignored text follows a rename of
// OperationCanceled.
std::string PellumoLogModel::CanceledAccountRetrievalMessage() {
    return "[SessionHandler] Failed retrieve account: " +
           Brask::TypeExtensions::GetFullName(std::type_index(typeid(Engine::OperationCanceled))) + ": " +
           kTaskCanceledMessage;
}

bool PellumoLogModel::IsMessageIgnored(std::string_view message) const {
    if (message.empty()) return false;
    for (const std::string& ignored : _ignoringMessages)
        if (message.find(ignored) != std::string_view::npos) return true;
    return false;
}

void PellumoLogModel::Info(std::string_view message, const Engine::Object* context) {
    Engine::Log::Info(message, context);
}

void PellumoLogModel::Warning(std::string_view message, const Engine::Object* context) {
    Engine::Log::Warning(message, context);
}

void PellumoLogModel::Error(std::string_view message, const Engine::Object* context) {
    if (IsMessageIgnored(message)) return;
    LogAndReport(message, context);
}

// The log line is written before the report, so a failure in reporting adds a second line and
// doesn't lose the first. With the trace empty, PellumoDebug tells repeats by scene and message
// alone.
void PellumoLogModel::LogAndReport(std::string_view message, const Engine::Object* context) {
    try {
        Engine::Log::Error(message, context);
        // The engine keeps no call stacks: the report goes without one.
        PellumoDebug::LogCallback(message, "", "exception");
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string(kFailurePrefix) + error.what());
    }
}

// Debug messages go out at the info level, just like those of InfoFormat.
void PellumoLogModel::DebugFormat(std::string_view format, FormatArgs args) {
    std::string text;
    if (TryFormat(format, args, text)) Engine::Log::Info(text);
}

void PellumoLogModel::ErrorFormat(std::string_view format, FormatArgs args) {
    std::string text;
    // There is no context object to pass on in this form, hence the null.
    if (TryFormat(format, args, text)) LogAndReport(text, nullptr);
}

void PellumoLogModel::InfoFormat(std::string_view format, FormatArgs args) {
    std::string text;
    if (TryFormat(format, args, text)) Engine::Log::Info(text);
}

void PellumoLogModel::WarnFormat(std::string_view format, FormatArgs args) {
    std::string text;
    if (TryFormat(format, args, text)) Engine::Log::Warning(text);
}

}  // namespace Pellumo::PellumoSpace
