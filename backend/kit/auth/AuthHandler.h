#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "backend/kit/IAuthHandler.h"
#include "backend/kit/IAuthProvider.h"
#include "platform/services/backend/IClient.h"

namespace Korvane::Ormavel::Logger {
class ILogger;
}

namespace Korvane::Ormavel::Auth {

// Turns the device or the platform account into a back-end session and
// keeps its two tokens in the protected credential store between runs (never
// in the player preferences, never in a log). The provider flag says whether
// the last login went through the provider.
class AuthHandler : public virtual IAuthHandler {
public:
    static constexpr const char* AuthTokenKey = "backend.authToken";
    static constexpr const char* RefreshTokenKey = "backend.refreshToken";
    static constexpr const char* ProviderAuthKey = "backend.providerAuth";

    // The logger may be null (nothing written); the client must outlive the handler.
    AuthHandler(std::string appVersion, Engine::Backend::IClient& client, Logger::ILogger* logger,
                std::shared_ptr<IAuthProvider> authProvider);

    Engine::Task<SessionResponse> Restore(std::string deviceId) override;
    Engine::Task<Response<>> LogoutAsync(Engine::Backend::SessionPtr session) override;
    Engine::Task<SessionResponse> LoginAsync() override;

    Engine::Task<SessionResponse> Login(std::shared_ptr<IAuthProvider> authProvider,
                                        Engine::Backend::SessionVars sessionVariables);
    Engine::Task<SessionResponse> AuthenticateDeviceAsync(std::string deviceId);
    static void UpdateTokens(const Engine::Backend::Session& session);

    static std::string AuthToken();
    static std::string RefreshToken();
    static bool ProviderAuth();
    static void SetProviderAuth(bool value);

    // Built once per handler; throws std::invalid_argument for an application
    // version that is not two to four dot-separated integers.
    const Engine::Backend::SessionVars& GetSessionVariables();

    const std::shared_ptr<IAuthProvider>& Provider() const { return _authProvider; }

private:
    void LogError(const std::string& message) const;

    std::optional<Engine::Backend::SessionVars> _sessionVariables;
    std::string _appVersion;
    Logger::ILogger* _logger;
    Engine::Backend::IClient* _client;
    std::shared_ptr<IAuthProvider> _authProvider;
};

}  // namespace Korvane::Ormavel::Auth
