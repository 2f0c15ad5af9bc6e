#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/TextFormat.h"
#include "sdk/core/ILogger.h"
#include "spine/models/ModelBase.h"

namespace Pellumo::PellumoSpace {

// The logger handed to the back-end kit and to the back-end client it wraps:
// writes to the engine's log and reports errors as SDK exception reports,
// except the network failures the kit expects to happen. No saved data.
class PellumoLogModel : public Tundralis::ModelBase, public Korvane::Ormavel::Logger::ILogger {
public:
    using FormatArgs = std::span<const Brask::TextFormat::Arg>;

    // The message of a cancelled task as the kit writes it.
    static constexpr const char* kTaskCanceledMessage = "A task was canceled.";

    PellumoLogModel();

    // What the session handler writes when an account retrieval is cancelled:
    // "[SessionHandler] Failed retrieve account: " and the cancellation's text
    // form (type name, ": ", message).
    static std::string CanceledAccountRetrievalMessage();

    const std::vector<std::string>& ignoringMessages() const { return _ignoringMessages; }

    // The kit's logger.
    void Info(std::string_view message, const Engine::Object* context = nullptr) override;
    void Warning(std::string_view message, const Engine::Object* context = nullptr) override;
    // Ignored messages write nothing; others are logged and reported.
    void Error(std::string_view message, const Engine::Object* context = nullptr) override;

    // The back-end client's logger: composite formats ("{0}"). ErrorFormat
    // always logs and reports, whatever the ignore list says. A format that
    // cannot be applied writes "[PellumoLogModel] Error logging message: ..."
    // instead of the message.
    void DebugFormat(std::string_view format, FormatArgs args);
    void ErrorFormat(std::string_view format, FormatArgs args);
    void InfoFormat(std::string_view format, FormatArgs args);
    void WarnFormat(std::string_view format, FormatArgs args);

    template <typename... A>
        requires(std::constructible_from<Brask::TextFormat::Arg, const A&> && ...)
    void DebugFormat(std::string_view format, const A&... args) {
        DebugFormat(format, Args(args...));
    }
    template <typename... A>
        requires(std::constructible_from<Brask::TextFormat::Arg, const A&> && ...)
    void ErrorFormat(std::string_view format, const A&... args) {
        ErrorFormat(format, Args(args...));
    }
    template <typename... A>
        requires(std::constructible_from<Brask::TextFormat::Arg, const A&> && ...)
    void InfoFormat(std::string_view format, const A&... args) {
        InfoFormat(format, Args(args...));
    }
    template <typename... A>
        requires(std::constructible_from<Brask::TextFormat::Arg, const A&> && ...)
    void WarnFormat(std::string_view format, const A&... args) {
        WarnFormat(format, Args(args...));
    }

    // Ordinal substring test against ignoringMessages; false for "".
    bool IsMessageIgnored(std::string_view message) const;

private:
    template <typename... A>
    static std::array<Brask::TextFormat::Arg, sizeof...(A)> Args(const A&... args) {
        return {Brask::TextFormat::Arg(args)...};
    }

    // Logs and reports one error line; a failure on the way is logged instead.
    static void LogAndReport(std::string_view message, const Engine::Object* context);

    std::vector<std::string> _ignoringMessages;
};

}  // namespace Pellumo::PellumoSpace
