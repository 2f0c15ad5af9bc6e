/*
 * Links the current back-end account to a platform account and reports whether it is linked. The
 * provider's concrete type selects the path: a game-services provider links a platform id and then
 * drops the device ids, while any other provider marks the account with this machine's name. Both
 * paths refresh the session handler's cached account after a change, because the game-services
 * check reads that cache.
 */
#include "backend/kit/linking/AccountLinkingHandler.h"

#include <stdexcept>
#include <utility>

#include <unistd.h>

#include "backend/kit/auth/GameServicesAuthProvider.h"
#include "sdk/core/ILogger.h"

namespace Korvane::Ormavel::Linking {

namespace {

// Throws instead of returning null. The reference does not keep the account alive, so callers copy
// the field they need in the same expression, before any co_await can let the cache change.
const Engine::Backend::Account& AccountLinkingHandlerCached(const Sessions::ISessionHandler& sessions) {
    const Engine::Backend::AccountPtr account = sessions.Account();
    if (account == nullptr) throw std::runtime_error("There is no account fetched for the session");
    return *account;
}

}  // namespace

AccountLinkingHandler::AccountLinkingHandler(Logger::ILogger* logger, Engine::Backend::IClient& client,
                                             std::shared_ptr<Auth::IAuthProvider> authProvider,
                                             Sessions::ISessionHandler& sessionHandler)
    : _logger(logger), _client(&client), _authProvider(std::move(authProvider)), _sessionHandler(&sessionHandler) {}

void AccountLinkingHandler::LogError(const std::string& message) const {
    if (_logger != nullptr) _logger->Error(message);
}

std::string AccountLinkingHandler::MachineName() {
    // Zero-filled and passed one byte short, so the name stays terminated even when gethostname
    // cuts it off.
    char name[256] = {};
    if (::gethostname(name, sizeof(name) - 1) != 0) return "unknown";
    return name;
}

Engine::Task<void> AccountLinkingHandler::UnlinkDevices() {
    // A copy: the cached account may be replaced while the calls run.
    const Engine::Backend::AccountPtr account = _sessionHandler->Account();
    if (account == nullptr) throw std::runtime_error("There is no account fetched for the session");
    for (const Engine::Backend::AccountDevice& device : account->Devices)
        co_await _client->UnlinkDeviceAsync(_sessionHandler->Session(), device.Id);
}

// For game services the order matters: link first, unlink devices second, refresh last. If the
// link throws, the device ids are still attached and the account keeps a way in.
Engine::Task<Response<>> AccountLinkingHandler::LinkAsync() {
    std::exception_ptr failure;
    std::string alreadyLinked;
    try {
        if (auto* identity = dynamic_cast<Auth::GameServicesAuthProvider*>(_authProvider.get())) {
            Response<> signIn = co_await identity->Authenticate();
            if (signIn.Failed()) co_return signIn;
            const std::string current = AccountLinkingHandlerCached(*_sessionHandler).User.GameServicesId;
            // An account without a platform id is not linked, whatever id the
            // sign-in gave: refusing it would name no account and send the
            // player to the switch to another one.
            if (current.empty()) {
                // Sends the code that the sign-in above has just obtained.
                co_await _client->LinkGameServicesAsync(_sessionHandler->Session(), identity->Token());
                co_await UnlinkDevices();
                // Brings the new platform id into the cache; until then IsAccountLinked would
                // still see an empty one.
                co_await _sessionHandler->RefreshAccount();
                co_return Response<>();
            }
            alreadyLinked = "The account is already linked to a platform game-services account: " + current;
        } else {
            if (_authProvider == nullptr) throw std::runtime_error("There is no provider to link");
            const std::string username = AccountLinkingHandlerCached(*_sessionHandler).User.Username;
            // Keeps the username and writes a mark such as "[Editor] devbox" for a host named
            // devbox.
            co_await _client->UpdateAccountAsync(_sessionHandler->Session(), username, "[Editor] " + MachineName());
            co_await _sessionHandler->RefreshAccount();
            co_return Response<>();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // A set exception means a step threw; otherwise the only way here is an account that already
    // has a platform id, described in alreadyLinked.
    if (failure) {
        LogError("Failed to link account: " + ExceptionText(failure));
        co_return Response<>(failure);
    }
    LogError(alreadyLinked);
    co_return Response<>(MakeException(alreadyLinked));
}

// The game-services answer comes from the cached account without a server call, and a missing
// cache gives a failed response rather than false. The other path fetches the account anew.
Engine::Task<Response<bool>> AccountLinkingHandler::IsAccountLinked() {
    std::exception_ptr failure;
    try {
        if (dynamic_cast<Auth::GameServicesAuthProvider*>(_authProvider.get()) != nullptr)
            co_return Response<bool>(!AccountLinkingHandlerCached(*_sessionHandler).User.GameServicesId.empty());
        Engine::Backend::AccountPtr account = co_await _client->GetAccountAsync(_sessionHandler->Session());
        if (account == nullptr) throw std::runtime_error("The account fetch returned no account");
        // The same mark the development link writes.
        co_return Response<bool>(account->User.DisplayName == "[Editor] " + MachineName());
    } catch (...) {
        failure = std::current_exception();
    }
    LogError("Failed to check if account is linked: " + ExceptionText(failure));
    co_return Response<bool>(failure);
}

}  // namespace Korvane::Ormavel::Linking
