#pragma once

#include "backend/kit/Response.h"
#include "platform/async/Task.h"

namespace Korvane::Ormavel::Injection {

// Links the platform game-services account to the back-end account the
// device has been using.
class IAccountLinkingService {
public:
    virtual ~IAccountLinkingService() = default;

    // Success: the link exists on the back end and the cached account was
    // fetched again. Fails with the provider's failure when the platform
    // sign-in fails, and when the account already has a platform id.
    virtual Engine::Task<Response<>> LinkAsync() = 0;
    // From the cached account for the platform provider (no server call).
    virtual Engine::Task<Response<bool>> IsAccountLinked() = 0;
};

}  // namespace Korvane::Ormavel::Injection
