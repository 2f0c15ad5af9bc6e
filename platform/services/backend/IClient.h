#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/services/backend/Account.h"
#include "platform/services/backend/ApiResponseException.h"
#include "platform/services/backend/ISocket.h"
#include "platform/services/backend/RpcResult.h"
#include "platform/services/backend/Session.h"
#include "platform/services/backend/StorageObject.h"

namespace Engine::Backend {

using SessionVars = std::map<std::string, std::string>;

// A game back-end client: the operations the back-end kit calls. Every
// failed server call faults its task with ApiResponseException (the HTTP
// status, or 0 without an answer); a cancelled token faults it with
// Engine::OperationCanceled. Continuations run on the frame loop.
class IClient {
public:
    virtual ~IClient() = default;

    virtual Engine::Task<SessionPtr> AuthenticateDeviceAsync(std::string id, std::optional<std::string> username,
                                                             bool create, SessionVars vars) = 0;
    virtual Engine::Task<SessionPtr> AuthenticateGameServicesAsync(std::string serverCode,
                                                                   std::optional<std::string> username, bool create,
                                                                   SessionVars vars) = 0;
    virtual Engine::Task<SessionPtr> SessionRefreshAsync(SessionPtr session, SessionVars vars) = 0;
    virtual Engine::Task<void> SessionLogoutAsync(SessionPtr session) = 0;

    virtual Engine::Task<AccountPtr> GetAccountAsync(SessionPtr session, Engine::CancellationToken token = {}) = 0;
    // Fields left empty are not sent and stay as they are.
    virtual Engine::Task<void> UpdateAccountAsync(SessionPtr session, std::optional<std::string> username,
                                                  std::optional<std::string> displayName) = 0;
    virtual Engine::Task<void> LinkGameServicesAsync(SessionPtr session, std::string serverCode) = 0;
    virtual Engine::Task<void> LinkDeviceAsync(SessionPtr session, std::string id) = 0;
    virtual Engine::Task<void> UnlinkDeviceAsync(SessionPtr session, std::string id) = 0;

    // Without a payload the call sends no body text.
    virtual Engine::Task<RpcResult> RpcAsync(SessionPtr session, std::string id, std::optional<std::string> payload,
                                             Engine::CancellationToken token = {}) = 0;

    virtual Engine::Task<std::vector<StorageObjectAck>> WriteStorageObjectsAsync(
        SessionPtr session, std::vector<StorageObjectWrite> objects) = 0;
    // Objects that do not exist are left out of the answer.
    virtual Engine::Task<std::vector<StorageObject>> ReadStorageObjectsAsync(SessionPtr session,
                                                                             std::vector<StorageObjectId> ids) = 0;
    virtual Engine::Task<void> DeleteStorageObjectsAsync(SessionPtr session, std::vector<StorageObjectId> ids) = 0;

    // A new realtime socket on this client's server (the default adapter).
    virtual std::shared_ptr<ISocket> NewSocket() = 0;
};

}  // namespace Engine::Backend
