#pragma once

#include <string>

#include "backend/kit/IAuthHandler.h"
#include "backend/kit/ISessionHandler.h"
#include "framework/IDisposable.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/services/backend/IClient.h"

namespace Korvane::Ormavel::Logger {
class ILogger;
}

namespace Korvane::Ormavel::Sessions {

// Owns the player's current back-end session and its account: restores it
// through the auth handler, fetches the account, tells its subscribers, and
// can keep retrying a failed restore every ten seconds. The auth handler and
// the client must outlive it.
class SessionHandler : public virtual ISessionHandler, public Brask::IDisposable {
public:
    static constexpr const char* DeviceIdKey = "backend.deviceId";
    static constexpr float RetryCooldownSeconds = 10.0f;

    // Copies of a cancellation source share one request: every handler made
    // with the same source stops together. The logger may be null.
    SessionHandler(Engine::CancellationTokenSource cancellationTokenSource, Auth::IAuthHandler& authHandler,
                   Engine::Backend::IClient& client, Logger::ILogger* logger);
    ~SessionHandler() override;

    Engine::Task<Response<>> Logout() override;
    Engine::Task<Response<>> RefreshAccount() override;
    Engine::Task<Response<>> RestoreSession() override;
    Engine::Task<void> AttemptRestoreSession() override;

    bool Initialized() const override { return _initialized; }
    Engine::Backend::SessionPtr Session() const override { return _session; }
    Engine::Backend::AccountPtr Account() const override { return _account; }
    Engine::Event<>& OnSessionChange() override { return _onSessionChange; }
    Engine::Event<>& OnInitialized() override { return _onInitialized; }

    // The stored device id; the platform's own identifier (then stored) when none is.
    static std::string DeviceId();
    Engine::CancellationToken CancellationToken() const { return _cancellationTokenSource.Token(); }
    // Cancels the source (unless it already is).
    void Dispose() override;

private:
    void LogError(const std::string& message) const;

    bool _initialized = false;
    Engine::Backend::SessionPtr _session;
    Engine::Backend::AccountPtr _account;
    Engine::CancellationTokenSource _cancellationTokenSource;
    Auth::IAuthHandler* _authHandler;
    Engine::Backend::IClient* _client;
    Logger::ILogger* _logger;
    Engine::Event<> _onSessionChange;
    Engine::Event<> _onInitialized;
};

}  // namespace Korvane::Ormavel::Sessions
