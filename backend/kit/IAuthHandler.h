#pragma once

#include <string>

#include "backend/kit/Response.h"
#include "platform/async/Task.h"
#include "platform/services/backend/Session.h"

namespace Korvane::Ormavel::Auth {

// A session result: a successful one carries a non-null session whose
// tokens are already stored.
using SessionResponse = Response<Engine::Backend::SessionPtr>;

// Turns the device or the platform account into a back-end session. None of
// the operations throws.
class IAuthHandler {
public:
    virtual ~IAuthHandler() = default;

    // From the stored tokens when they still hold, else a fresh login.
    virtual Engine::Task<SessionResponse> Restore(std::string deviceId) = 0;
    // Server-side logout; removes the stored tokens when it succeeds.
    virtual Engine::Task<Response<>> LogoutAsync(Engine::Backend::SessionPtr session) = 0;
    // Provider sign-in, then a back-end login through the provider.
    virtual Engine::Task<SessionResponse> LoginAsync() = 0;
};

}  // namespace Korvane::Ormavel::Auth
