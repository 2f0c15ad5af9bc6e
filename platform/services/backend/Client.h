#pragma once

#include <memory>
#include <string>

#include "platform/services/HttpClient.h"
#include "platform/services/backend/IClient.h"

namespace Engine::Backend {

// The game back-end client over HTTP+JSON (our own small protocol; the test
// server in tests/backend speaks it). Logins and the refresh present the
// server key; every other call the session's access token. Requests run
// on the HTTP client's workers; their answers continue the tasks on the
// frame loop. Without a server (empty host, or a scheme other than http or
// https) every call fails at once with status 0 and sends nothing. No
// message it raises or logs carries a token, a key or a request body.
// It must outlive the tasks it hands out.
class Client final : public IClient {
public:
    static constexpr double RequestTimeoutSeconds = 10.0;

    Client(std::string scheme, std::string host, int port, std::string serverKey);
    ~Client() override;

    // The server's address ("" without a server).
    const std::string& BaseUrl() const { return _baseUrl; }

    Engine::Task<SessionPtr> AuthenticateDeviceAsync(std::string id, std::optional<std::string> username, bool create,
                                                     SessionVars vars) override;
    Engine::Task<SessionPtr> AuthenticateGameServicesAsync(std::string serverCode, std::optional<std::string> username,
                                                           bool create, SessionVars vars) override;
    Engine::Task<SessionPtr> SessionRefreshAsync(SessionPtr session, SessionVars vars) override;
    Engine::Task<void> SessionLogoutAsync(SessionPtr session) override;
    Engine::Task<AccountPtr> GetAccountAsync(SessionPtr session, Engine::CancellationToken token) override;
    Engine::Task<void> UpdateAccountAsync(SessionPtr session, std::optional<std::string> username,
                                          std::optional<std::string> displayName) override;
    Engine::Task<void> LinkGameServicesAsync(SessionPtr session, std::string serverCode) override;
    Engine::Task<void> LinkDeviceAsync(SessionPtr session, std::string id) override;
    Engine::Task<void> UnlinkDeviceAsync(SessionPtr session, std::string id) override;
    Engine::Task<RpcResult> RpcAsync(SessionPtr session, std::string id, std::optional<std::string> payload,
                                     Engine::CancellationToken token) override;
    Engine::Task<std::vector<StorageObjectAck>> WriteStorageObjectsAsync(SessionPtr session,
                                                                         std::vector<StorageObjectWrite> objects) override;
    Engine::Task<std::vector<StorageObject>> ReadStorageObjectsAsync(SessionPtr session,
                                                                     std::vector<StorageObjectId> ids) override;
    Engine::Task<void> DeleteStorageObjectsAsync(SessionPtr session, std::vector<StorageObjectId> ids) override;
    std::shared_ptr<ISocket> NewSocket() override;

    // One exchange: method, path (below the base address), JSON body ("" for
    // none), the session whose token it presents (null: the server key).
    // Answers the body of a 2xx answer; anything else faults the task.
    Engine::Task<std::string> Exchange(std::string method, std::string path, std::string body, SessionPtr session,
                                       double timeoutSeconds, Engine::CancellationToken token = {});

private:
    Engine::Task<SessionPtr> Authenticate(std::string path, std::string body);

    std::string _baseUrl;
    std::string _serverKey;
    std::unique_ptr<Engine::HttpClient> _http;
};

}  // namespace Engine::Backend
