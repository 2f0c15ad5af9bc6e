#pragma once

#include <memory>
#include <string>

#include "backend/kit/IAccountLinkingService.h"
#include "backend/kit/IAuthProvider.h"
#include "backend/kit/ISessionHandler.h"
#include "platform/services/backend/IClient.h"

namespace Korvane::Ormavel::Logger {
class ILogger;
}

namespace Korvane::Ormavel::Linking {

// Attaches the platform game-services account to the back-end account the
// device has been using, then detaches the device ids from it, and tells
// whether that link exists. Works on the session handler's current session
// and cached account. The client and the session handler must outlive it.
class AccountLinkingHandler : public virtual Injection::IAccountLinkingService {
public:
    AccountLinkingHandler(Logger::ILogger* logger, Engine::Backend::IClient& client,
                          std::shared_ptr<Auth::IAuthProvider> authProvider, Sessions::ISessionHandler& sessionHandler);

    Engine::Task<Response<>> LinkAsync() override;
    Engine::Task<Response<bool>> IsAccountLinked() override;
    // Unlinks every device of the cached account, in order; errors reach the caller.
    Engine::Task<void> UnlinkDevices();

    // The name the development path writes and compares.
    static std::string MachineName();

private:
    void LogError(const std::string& message) const;

    Logger::ILogger* _logger;
    Engine::Backend::IClient* _client;
    std::shared_ptr<Auth::IAuthProvider> _authProvider;
    Sessions::ISessionHandler* _sessionHandler;
};

}  // namespace Korvane::Ormavel::Linking
