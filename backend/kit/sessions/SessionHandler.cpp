/*
 * Restores the player's session in two steps, the auth handler's session first and then the
 * account fetched with it, and raises the change event only when both have succeeded.
 * AttemptRestoreSession repeats that pair, with a wait after each failure, until one succeeds or
 * the shared cancellation source is canceled. Failed account requests come back as failed
 * responses, not as exceptions.
 */
#include "backend/kit/sessions/SessionHandler.h"

#include <utility>

#include "platform/async/Delay.h"
#include "platform/async/OperationCanceled.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/DeviceInfo.h"
#include "sdk/core/ILogger.h"

namespace Korvane::Ormavel::Sessions {

SessionHandler::SessionHandler(Engine::CancellationTokenSource cancellationTokenSource, Auth::IAuthHandler& authHandler,
                               Engine::Backend::IClient& client, Logger::ILogger* logger)
    : _cancellationTokenSource(std::move(cancellationTokenSource)),
      _authHandler(&authHandler),
      _client(&client),
      _logger(logger) {}

SessionHandler::~SessionHandler() = default;

void SessionHandler::LogError(const std::string& message) const {
    if (_logger != nullptr) _logger->Error(message);
}

std::string SessionHandler::DeviceId() {
    std::string id = Engine::PlayerPrefs::GetString(DeviceIdKey);
    // A stored id wins over the platform's, so the id given to Restore stays the same even if the
    // platform later reports another.
    if (!id.empty()) return id;
    id = Engine::DeviceInfo::DeviceUniqueIdentifier();
    Engine::PlayerPrefs::SetString(DeviceIdKey, id);
    Engine::PlayerPrefs::Save();
    return id;
}

Engine::Task<Response<>> SessionHandler::RestoreSession() {
    Auth::SessionResponse restored = co_await _authHandler->Restore(DeviceId());
    if (restored.Failed()) co_return Response<>(restored.Exception());
    // Stored before the account request, because RefreshAccount reads _session for its call.
    _session = std::move(restored).Payload();
    Response<> account = co_await RefreshAccount();
    if (account.Failed()) {
        // A session whose account could not be loaded is not kept, and no change event is raised
        // for it.
        _session = nullptr;
        co_return account;
    }
    _onSessionChange.Raise();
    co_return Response<>();
}

Engine::Task<Response<>> SessionHandler::RefreshAccount() {
    std::exception_ptr failure;
    try {
        Engine::Backend::AccountPtr account = co_await _client->GetAccountAsync(_session, CancellationToken());
        // Assigned only after the request succeeded, so a failed refresh leaves the earlier
        // account in place.
        _account = std::move(account);
        co_return Response<>();
    } catch (...) {
        failure = std::current_exception();
    }
    LogError("[SessionHandler] Failed retrieve account: " + ExceptionText(failure));
    co_return Response<>(failure);
}

Engine::Task<void> SessionHandler::AttemptRestoreSession() {
    // A loop rather than the call to itself: a long outage builds no chain.
    while (true) {
        Response<> result = co_await RestoreSession();
        // Raised once, after the first attempt whatever its result: a subscriber must still check
        // that Session() is not null.
        if (!_initialized) {
            _initialized = true;
            _onInitialized.Raise();
        }
        if (!result.Failed()) co_return;
        bool canceled = false;
        try {
            co_await Engine::Delay(RetryCooldownSeconds, Engine::DelayClock::Realtime, CancellationToken());
        } catch (const Engine::OperationCanceled&) {
            canceled = true;
        }
        // The source is checked as well as the exception, so a cancel that comes just as the wait
        // ends still prevents another restore.
        if (canceled || _cancellationTokenSource.IsCancellationRequested()) {
            LogError("[SessionHandler] Restore session operation canceled.");
            co_return;
        }
    }
}

Engine::Task<Response<>> SessionHandler::Logout() {
    Response<> response = co_await _authHandler->LogoutAsync(_session);
    // A failed logout keeps the session, so the call can be repeated with it.
    if (!response.Failed()) _session = nullptr;
    co_return response;
}

void SessionHandler::Dispose() {
    if (!_cancellationTokenSource.IsCancellationRequested()) _cancellationTokenSource.Cancel();
}

}  // namespace Korvane::Ormavel::Sessions
