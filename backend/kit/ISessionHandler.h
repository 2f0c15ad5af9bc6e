#pragma once

#include "backend/kit/Response.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/services/backend/Account.h"
#include "platform/services/backend/Session.h"

namespace Korvane::Ormavel::Sessions {

// The player's current back-end session and the account fetched with it.
class ISessionHandler {
public:
    virtual ~ISessionHandler() = default;

    // Logs the session out; Session() is null after a success, Account() stays.
    virtual Engine::Task<Response<>> Logout() = 0;
    // Fetches Account() again for the current session.
    virtual Engine::Task<Response<>> RefreshAccount() = 0;
    // Restore, account fetch, OnSessionChange. Afterwards Session() is set
    // exactly when a session was established.
    virtual Engine::Task<Response<>> RestoreSession() = 0;
    // RestoreSession, retried every ten seconds until it succeeds or the
    // handler's cancellation source is cancelled; OnInitialized after the
    // first attempt.
    virtual Engine::Task<void> AttemptRestoreSession() = 0;

    virtual bool Initialized() const = 0;
    virtual Engine::Backend::SessionPtr Session() const = 0;
    virtual Engine::Backend::AccountPtr Account() const = 0;

    virtual Engine::Event<>& OnSessionChange() = 0;
    virtual Engine::Event<>& OnInitialized() = 0;
};

}  // namespace Korvane::Ormavel::Sessions
