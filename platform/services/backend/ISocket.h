#pragma once

#include <string>

#include "platform/async/Task.h"
#include "platform/services/backend/Session.h"

namespace Engine::Backend {

// The realtime socket of a back-end client. The game only connects,
// tests and closes it.
class ISocket {
public:
    virtual ~ISocket() = default;

    virtual bool IsConnected() const = 0;
    // Fails (ApiResponseException) when the server refuses the session or
    // does not answer within the time-out.
    virtual Engine::Task<void> ConnectAsync(SessionPtr session, bool appearOnline, int connectTimeoutSeconds,
                                            std::string langTag) = 0;
    virtual Engine::Task<void> CloseAsync() = 0;
};

}  // namespace Engine::Backend
