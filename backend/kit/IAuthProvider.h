#pragma once

#include "backend/kit/Response.h"
#include "platform/async/Task.h"

namespace Korvane::Ormavel::Auth {

// Signs the player in on the device for the back end.
class IAuthProvider {
public:
    virtual ~IAuthProvider() = default;

    virtual bool Supported() const = 0;
    virtual bool Authenticated() const = 0;
    virtual Engine::Task<Response<>> Authenticate() = 0;
};

}  // namespace Korvane::Ormavel::Auth
