/*
 * Joins the authentication handler to the IAuthService interface in one final class, inheriting
 * the handler's constructor.
 */
#pragma once

#include "backend/kit/IAuthService.h"
#include "backend/kit/auth/AuthHandler.h"

namespace Korvane::Ormavel::Injection {

class AuthService final : public Auth::AuthHandler, public IAuthService {
public:
    using AuthHandler::AuthHandler;
};

}  // namespace Korvane::Ormavel::Injection
