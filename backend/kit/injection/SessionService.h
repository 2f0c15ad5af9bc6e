/*
 * Joins the session handler to the ISessionService interface in one final class.
 */
#pragma once

#include "backend/kit/IAuthService.h"
#include "backend/kit/ISessionService.h"
#include "backend/kit/sessions/SessionHandler.h"

namespace Korvane::Ormavel::Injection {

// The cancellation source is taken by value and moved into the base, while the authentication
// service and client arrive by reference.
class SessionService final : public Sessions::SessionHandler, public ISessionService {
public:
    SessionService(Engine::CancellationTokenSource cancellationTokenSource, IAuthService& authService,
                   Engine::Backend::IClient& client, Logger::ILogger* logger)
        : SessionHandler(std::move(cancellationTokenSource), authService, client, logger) {}
};

}  // namespace Korvane::Ormavel::Injection
