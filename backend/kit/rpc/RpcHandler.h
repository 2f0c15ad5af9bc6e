#pragma once

#include <optional>
#include <string>

#include "backend/kit/IRpcHandler.h"
#include "backend/kit/ISessionHandler.h"
#include "backend/kit/rpc/RpcExecutor.h"
#include "platform/async/CancellationToken.h"
#include "platform/services/backend/IClient.h"

namespace Korvane::Ormavel::Rpc {

// Forms remote calls on the session handler's current session, retries a
// failed one after a session restore, logs failures and turns results into
// responses. The client and the session handler must outlive it.
class RpcHandler : public virtual IRpcHandler {
public:
    RpcHandler(Logger::ILogger* logger, Engine::Backend::IClient& client, Sessions::ISessionHandler& sessionHandler,
               Engine::CancellationToken cancellationToken);

    Engine::Task<Response<std::string>> SendRequestText(std::string endpoint) override;
    Engine::Task<Response<>> SendRequest(std::string endpoint, std::string payloadJson) override;
    Engine::Task<Response<std::string>> SendRequestText(std::string endpoint, std::string payloadJson) override;
    void LogResultFailure(const std::string& endpoint, const std::optional<std::string>& payloadJson,
                          const std::exception_ptr& failure) const override;

    // The call itself, on the session of the moment.
    Engine::Task<Engine::Backend::RpcResult> RpcAsync(std::string endpoint, std::optional<std::string> payload);

private:
    Engine::Task<Response<>> SendRequestInternal(std::string endpoint, std::optional<std::string> payload);
    Engine::Task<Response<std::string>> SendResponseRequestInternal(std::string endpoint,
                                                                    std::optional<std::string> payload);
    void LogError(const std::string& endpoint, const std::optional<std::string>& payload,
                  const std::exception_ptr& exception) const;

    Logger::ILogger* _logger;
    Engine::Backend::IClient* _client;
    RpcExecutor _rpcExecutor;
    Sessions::ISessionHandler* _sessionHandler;
    Engine::CancellationToken _cancellationToken;
};

}  // namespace Korvane::Ormavel::Rpc
