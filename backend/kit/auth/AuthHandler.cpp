/*
 * Obtains back-end sessions and records how they were obtained. Restore is the start-up path: it
 * refreshes the stored token pair where it can and otherwise falls back to a provider login or a
 * device login. LoginAsync and AuthenticateDeviceAsync each finish by storing the new tokens and
 * setting the provider flag, which a later Restore reads when the stored session has expired.
 * Exceptions raised in the login, restore and logout coroutines are turned into failed responses,
 * so callers test Failed() instead of catching.
 */
#include "backend/kit/auth/AuthHandler.h"

#include <charconv>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/kit/auth/GameServicesAuthProvider.h"
#include "platform/core/Log.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/CredentialStore.h"
#include "platform/services/DeviceInfo.h"
#include "sdk/core/ILogger.h"

namespace Korvane::Ormavel::Auth {

namespace {

using Engine::Backend::SessionPtr;

// An application version of two to four dot-separated non-negative integers.
std::vector<int> ParseVersion(std::string_view text) {
    // Collects the parts from left to right: "1.4.20" gives 1, 4, 20. The count is checked only
    // after the loop, so a malformed part is reported before a wrong number of parts.
    std::vector<int> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? text.npos : dot - start);
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Rejects an empty part ("1..2", or the tail of "1.2."), trailing characters ("1.2b"), a
        // negative number and a value too large for int, which from_chars reports as an error.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0)
            throw std::invalid_argument("The application version \"" + std::string(text) + "\" is not a version");
        parts.push_back(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4)
        throw std::invalid_argument("The application version \"" + std::string(text) + "\" is not a version");
    return parts;
}

// The two statuses Restore answers with a fresh device login; any other status makes the restore
// fail.
bool IsUnauthorisedOrMissing(const Engine::Backend::ApiResponseException& error) {
    return error.StatusCode() == 401 || error.StatusCode() == 404;
}

}  // namespace

AuthHandler::AuthHandler(std::string appVersion, Engine::Backend::IClient& client, Logger::ILogger* logger,
                         std::shared_ptr<IAuthProvider> authProvider)
    : _appVersion(std::move(appVersion)), _logger(logger), _client(&client), _authProvider(std::move(authProvider)) {}

void AuthHandler::LogError(const std::string& message) const {
    if (_logger != nullptr) _logger->Error(message);
}

std::string AuthHandler::AuthToken() { return Engine::CredentialStore::Get(AuthTokenKey); }
std::string AuthHandler::RefreshToken() { return Engine::CredentialStore::Get(RefreshTokenKey); }

// A missing key counts as false, so a device that has never logged in through the provider takes
// the device path.
bool AuthHandler::ProviderAuth() {
    return Engine::PlayerPrefs::HasKey(ProviderAuthKey) && Engine::PlayerPrefs::GetInt(ProviderAuthKey) == 1;
}

void AuthHandler::SetProviderAuth(bool value) {
    Engine::PlayerPrefs::SetInt(ProviderAuthKey, value ? 1 : 0);
    Engine::PlayerPrefs::Save();
}

// The two tokens belong to one session and are replaced together; Restore hands both to
// Session::Restore.
void AuthHandler::UpdateTokens(const Engine::Backend::Session& session) {
    Engine::CredentialStore::Set(AuthTokenKey, session.AuthToken());
    Engine::CredentialStore::Set(RefreshTokenKey, session.RefreshToken());
}

const Engine::Backend::SessionVars& AuthHandler::GetSessionVariables() {
    if (_sessionVariables) return *_sessionVariables;
    // Parsed before the cache is filled, so a bad version leaves the cache empty and throws again
    // on the next call. The coroutines here call this inside their try blocks, which turns the
    // throw into a failed response.
    const std::vector<int> version = ParseVersion(_appVersion);
    const int build = version.size() > 2 ? version[2] : -1;
    Engine::Backend::SessionVars vars;
    vars["device_id"] = Engine::DeviceInfo::DeviceUniqueIdentifier();
    vars["version"] = std::to_string(version[0]) + "." + std::to_string(version[1]) + "." + std::to_string(build);
    vars["test_group"] = version.size() > 3 ? std::to_string(version[3]) : std::string();
    _sessionVariables = std::move(vars);
    return *_sessionVariables;
}

// Tries the cheapest way to a session first: refresh the stored one, and log in again only when
// there is nothing usable to refresh. The login coroutines return their failures as responses and
// log them themselves, so such a failure passes through without a second log entry here.
Engine::Task<SessionResponse> AuthHandler::Restore(std::string deviceId) {
    // A co_await may not stand inside a catch handler, so the handler only sets this flag and the
    // device login runs after the try block.
    bool deviceLogin = false;
    std::exception_ptr failure;
    try {
        const std::string authToken = AuthToken();
        const std::string refreshToken = RefreshToken();
        // Only when both tokens are empty is the store treated as empty; a single remaining token
        // still goes to Session::Restore.
        if (authToken.empty() && refreshToken.empty()) co_return co_await AuthenticateDeviceAsync(deviceId);
        SessionPtr stored;
        try {
            stored = Engine::Backend::Session::Restore(authToken, refreshToken);
        } catch (const std::invalid_argument&) {
            // A damaged store is as good as an empty one: log in afresh.
            stored = nullptr;
        }
        if (stored == nullptr) co_return co_await AuthenticateDeviceAsync(deviceId);
        // An expired session is not refreshed but replaced, in the way the last login was made:
        // through the provider when the flag is set, by device id otherwise.
        if (stored->IsExpired()) {
            if (ProviderAuth()) co_return co_await LoginAsync();
            co_return co_await AuthenticateDeviceAsync(deviceId);
        }
        SessionPtr refreshed = co_await _client->SessionRefreshAsync(stored, GetSessionVariables());
        if (refreshed == nullptr) throw std::runtime_error("The session refresh returned no session");
        // Stored before the session is returned, so the next run starts from the refreshed pair
        // rather than the one just used.
        UpdateTokens(*refreshed);
        co_return SessionResponse(std::move(refreshed));
    } catch (const Engine::Backend::ApiResponseException& error) {
        if (IsUnauthorisedOrMissing(error))
            deviceLogin = true;
        else
            failure = std::current_exception();
    } catch (const std::exception&) {
        // Covers a null refresh result and a bad application version too. The stored tokens are
        // left alone, so a later Restore can try them again.
        failure = std::current_exception();
    }
    if (deviceLogin) co_return co_await AuthenticateDeviceAsync(deviceId);
    LogError("[AuthHandler] Session restore failed: " + ExceptionText(failure));
    co_return SessionResponse(failure);
}

// Two stages: the provider signs the player in, then Login exchanges that for a back-end session.
// Tokens and flag change only after both succeed, so a failed attempt leaves the earlier login's
// state in place.
Engine::Task<SessionResponse> AuthHandler::LoginAsync() {
    std::exception_ptr failure;
    try {
        Response<> signIn = co_await _authProvider->Authenticate();
        if (signIn.Failed()) {
            failure = signIn.Exception();
        } else {
            SessionResponse login = co_await Login(_authProvider, GetSessionVariables());
            if (!login.Failed()) {
                UpdateTokens(*login.Payload());
                SetProviderAuth(true);
                co_return login;
            }
            failure = login.Exception();
        }
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    LogError("[AuthHandler] User login failed: " + ExceptionText(failure));
    co_return SessionResponse(failure);
}

// Makes the session without storing anything; tokens and flag are left to the caller, as
// LoginAsync does. The provider is held by value, which keeps it alive across the awaits.
Engine::Task<SessionResponse> AuthHandler::Login(std::shared_ptr<IAuthProvider> authProvider,
                                                 Engine::Backend::SessionVars sessionVariables) {
    std::exception_ptr failure;
    try {
        if (authProvider == nullptr || !authProvider->Authenticated())
            throw std::runtime_error("Authentication failed: The user is not authenticated.");
        SessionPtr session;
        // The concrete provider type picks the call. A game-services provider sends its server
        // code; any other authenticated provider, such as the mock, is logged in by the device's
        // unique identifier.
        if (auto* gameServices = dynamic_cast<GameServicesAuthProvider*>(authProvider.get())) {
            session = co_await _client->AuthenticateGameServicesAsync(gameServices->Token(), std::nullopt, true,
                                                                      std::move(sessionVariables));
            if (session == nullptr)
                throw std::runtime_error("Failed to authenticate with the platform game-services account.");
        } else {
            session = co_await _client->AuthenticateDeviceAsync(Engine::DeviceInfo::DeviceUniqueIdentifier(),
                                                                std::nullopt, true, std::move(sessionVariables));
            if (session == nullptr) throw std::runtime_error("Failed to authenticate with device ID.");
        }
        co_return SessionResponse(std::move(session));
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        failure = std::current_exception();
    }
    co_return SessionResponse(failure);
}

// Uses the id passed in, unlike the device branch of Login, which asks DeviceInfo for it.
Engine::Task<SessionResponse> AuthHandler::AuthenticateDeviceAsync(std::string deviceId) {
    std::exception_ptr failure;
    try {
        SessionPtr session = co_await _client->AuthenticateDeviceAsync(deviceId, std::nullopt, true, GetSessionVariables());
        if (session == nullptr) throw std::runtime_error("Failed to authenticate with device ID.");
        UpdateTokens(*session);
        // Clears the flag, so once this session expires Restore comes back here and does not start
        // a provider sign-in.
        SetProviderAuth(false);
        co_return SessionResponse(std::move(session));
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    LogError("[AuthHandler] Device authentication failed: " + ExceptionText(failure));
    co_return SessionResponse(failure);
}

// The server call comes first: if it throws, the tokens stay and the session can still be
// restored. The provider flag is not touched, and with both tokens gone the next Restore goes to
// the device login without reading it.
Engine::Task<Response<>> AuthHandler::LogoutAsync(Engine::Backend::SessionPtr session) {
    std::exception_ptr failure;
    try {
        // No session: nothing to end on the server, and the tokens stay.
        if (session == nullptr) throw std::invalid_argument("There is no session to log out");
        co_await _client->SessionLogoutAsync(session);
        Engine::CredentialStore::Delete(AuthTokenKey);
        Engine::CredentialStore::Delete(RefreshTokenKey);
        co_return Response<>();
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    LogError("[AuthHandler] Logout failed: " + ExceptionText(failure));
    co_return Response<>(failure);
}

}  // namespace Korvane::Ormavel::Auth
