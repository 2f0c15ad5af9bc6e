#pragma once

#include <string>
#include <vector>

#include "backend/kit/IRpcHandler.h"
#include "backend/kit/ISessionHandler.h"
#include "backend/kit/users/UserMetadata.h"

namespace Korvane::Ormavel::Logger {
class ILogger;
}

namespace Korvane::Ormavel::Users {

// Keeps the user's metadata record on the back end (an override flag and
// the variables of the last session) and sends it through a remote call.
// Failures are logged and swallowed. The handlers must outlive it.
class UserHandler {
public:
    UserHandler(Logger::ILogger* logger, Rpc::IRpcHandler& rpcHandler, Sessions::ISessionHandler& sessionHandler);
    UserHandler(const UserHandler&) = delete;
    UserHandler& operator=(const UserHandler&) = delete;

    // The cached account's metadata, or the empty record.
    UserMetadata GetMetadata() const;
    // Merges the request into the stored record and sends the result.
    Engine::Task<void> UpdateMetadata(UserMetadata request);
    // Sends the current session's variables as the last session (not
    // awaited). The send belongs to the handler: freeing the handler ends it.
    void UpdateSessionVariables();
    // Sends started by UpdateSessionVariables that have not ended.
    std::size_t PendingUpdateCount() const;

private:
    void LogError(const char* method, const std::string& error) const;

    Logger::ILogger* _logger;
    Sessions::ISessionHandler* _sessionHandler;
    Rpc::IRpcHandler* _rpcHandler;
    // Last, so these frames go before the fields they read.
    std::vector<Engine::Task<void>> _pendingUpdates;
};

}  // namespace Korvane::Ormavel::Users
