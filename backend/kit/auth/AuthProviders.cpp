/*
 * Implements the sign-in steps of the game-services and mock providers. The game-services one
 * turns two callback-style platform calls into awaited tasks and keeps the resulting code and user
 * id; the mock only sets its flag.
 */
#include <stdexcept>
#include <string>

#include "backend/kit/auth/GameServicesAuthProvider.h"
#include "backend/kit/auth/MockAuthProvider.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Log.h"
#include "platform/services/GameServices.h"

namespace Korvane::Ormavel::Auth {

GameServicesAuthProvider::GameServicesAuthProvider() {
#ifdef NDEBUG
    Engine::GameServices::SetDebugLogEnabled(false);
#else
    Engine::GameServices::SetDebugLogEnabled(true);
#endif
    Engine::GameServices::Activate();
}

bool GameServicesAuthProvider::Supported() const { return Engine::GameServices::IsSupported(); }

Engine::Task<Response<>> GameServicesAuthProvider::Authenticate() {
    // The callback carries its own copy of the completion source and completes the task awaited
    // below, so the coroutine stays suspended until the platform reports a status.
    Engine::TaskCompletionSource<Engine::GameServices::SignInStatus> signIn;
    Engine::GameServices::ManuallyAuthenticate(
        [signIn](Engine::GameServices::SignInStatus status) mutable { signIn.TrySetResult(status); });
    const Engine::GameServices::SignInStatus status = co_await signIn.GetTask();
    if (status != Engine::GameServices::SignInStatus::Success) {
        const std::string message =
            std::string("Authentication failed with status: ") + Engine::GameServices::StatusName(status);
        Engine::Log::Error(message);
        co_return Response<>(MakeException(message));
    }
    // Asked for only after a successful status, since the code belongs to the signed-in player.
    Engine::TaskCompletionSource<std::string> access;
    Engine::GameServices::RequestServerSideAccess(false,
                                                  [access](std::string code) mutable { access.TrySetResult(code); });
    std::string code = co_await access.GetTask();
    if (code.empty()) {
        const std::string message = "Failed to retrieve token";
        Engine::Log::Error(message);
        co_return Response<>(MakeException(message));
    }
    // Written only once both steps have succeeded. A failed attempt therefore leaves the previous
    // code and user id, and Authenticated() keeps answering from that code.
    _token = std::move(code);
    _userId = Engine::GameServices::GetUserId();
    co_return Response<>();
}

Engine::Task<Response<>> MockAuthProvider::Authenticate() {
    _authenticated = true;
    co_return Response<>();
}

}  // namespace Korvane::Ormavel::Auth
