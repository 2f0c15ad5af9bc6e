/*
 * Joins the RPC handler to the IRpcService interface in one final class.
 */
#pragma once

#include "backend/kit/IRpcService.h"
#include "backend/kit/rpc/RpcHandler.h"
#include "backend/kit/sessions/SessionHandler.h"

namespace Korvane::Ormavel::Injection {

class RpcService final : public Rpc::RpcHandler, public IRpcService {
public:
    // Asks for the concrete SessionHandler, though the base stores it as an ISessionHandler
    // pointer and needs it alive throughout.
    RpcService(Logger::ILogger* logger, Engine::Backend::IClient& client, Sessions::SessionHandler& sessionHandler,
               Engine::CancellationToken cancellationToken)
        : RpcHandler(logger, client, sessionHandler, std::move(cancellationToken)) {}
};

}  // namespace Korvane::Ormavel::Injection
