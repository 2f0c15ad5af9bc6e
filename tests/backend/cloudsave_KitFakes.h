/*
 * Provides scripted doubles for platform login, account linking and the socket, each answering
 * from public fields a test may change between calls. Failures come in two forms: an exception
 * stored in the response, which the caller has to inspect, or one thrown from the coroutine, which
 * surfaces when the task is awaited.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/kit/IAccountLinkingService.h"
#include "backend/kit/IAuthHandler.h"
#include "platform/services/backend/ApiResponseException.h"
#include "platform/services/backend/ISocket.h"
#include "tests/backend/FakeClient.h"

namespace CloudSaveTests {

using Korvane::Ormavel::Response;
using SessionResponse = Korvane::Ormavel::Auth::SessionResponse;

// Wraps the error as an exception_ptr, the form the failure fields below take; a null pointer
// there means success.
inline std::exception_ptr ApiError(int status, const std::string& message) {
    return std::make_exception_ptr(Engine::Backend::ApiResponseException(status, message));
}

// The auth service: the platform login answers the session the test sets.
class FakeAuth : public Korvane::Ormavel::Auth::IAuthHandler {
public:
    Engine::Backend::SessionPtr loginSession;
    std::exception_ptr loginFailure;
    // Optional and not owned. Pointing it at the call list of the client puts logins and logouts
    // in one sequence with the device calls, so their relative order can be checked.
    std::vector<std::string>* journal = nullptr;

    Engine::Task<SessionResponse> Restore(std::string) override { co_return SessionResponse(loginSession); }
    Engine::Task<Response<>> LogoutAsync(Engine::Backend::SessionPtr session) override {
        if (journal != nullptr) journal->push_back("Logout " + (session ? session->UserId() : std::string("null")));
        co_return Response<>();
    }
    Engine::Task<SessionResponse> LoginAsync() override {
        if (journal != nullptr) journal->push_back("PlatformLogin");
        // The attempt is journaled before the failure is chosen, so a failed login still shows up
        // in the journal.
        if (loginFailure) co_return SessionResponse(loginFailure);
        co_return SessionResponse(loginSession);
    }
};

// The account-linking service: answers the test sets.
class FakeLinking : public Korvane::Ormavel::Injection::IAccountLinkingService {
public:
    std::exception_ptr linkFailure;
    bool linked = false;
    std::exception_ptr linkedFailure;
    bool throwOnLink = false;
    int links = 0;

    Engine::Task<Response<>> LinkAsync() override {
        ++links;
        // Takes precedence over linkFailure and leaves through the task itself, with no response
        // returned. The attempt is already counted in links by then.
        if (throwOnLink) throw std::runtime_error("network down");
        if (linkFailure) co_return Response<>(linkFailure);
        co_return Response<>();
    }
    Engine::Task<Response<bool>> IsAccountLinked() override {
        if (linkedFailure) co_return Response<bool>(linkedFailure);
        co_return Response<bool>(linked);
    }
};

class FakeSocket : public Engine::Backend::ISocket {
public:
    bool connected = false;
    bool refuse = false;
    int connects = 0;

    bool IsConnected() const override { return connected; }
    Engine::Task<void> ConnectAsync(Engine::Backend::SessionPtr, bool, int, std::string) override {
        ++connects;
        // A refusal counts as a connect attempt but leaves connected false.
        if (refuse) throw Engine::Backend::ApiResponseException(401, "socket refused");
        connected = true;
        co_return;
    }
    Engine::Task<void> CloseAsync() override {
        connected = false;
        co_return;
    }
};

}  // namespace CloudSaveTests
