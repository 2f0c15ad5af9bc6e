#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/kit/IAccountLinkingService.h"
#include "backend/kit/IAuthProvider.h"
#include "backend/kit/IAuthService.h"
#include "backend/kit/IRpcService.h"
#include "backend/kit/ISessionService.h"
#include "backend/kit/ServerConfigRecord.h"
#include "framework/IDisposable.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/core/Event.h"
#include "platform/services/backend/IClient.h"
#include "platform/services/backend/ISocket.h"
#include "sdk/core/ISessionUserIdSource.h"
#include "spine/models/ModelBase.h"

namespace Korvane::Ormavel::Logger {
class ILogger;
}

namespace Tundralis {
class IGameStatesSwitcher;
class PellumoModel;
class SettingsModel;
}  // namespace Tundralis

namespace Tundralis::PellumoSocial::Model {

// Holds the back-end client, the kit's services and the realtime socket for
// the whole run (the 11th persistent model). Everything is built in
// LoadAssets, without network traffic; the session service is replaced by
// InitializeSession, the socket by InitializeNewSocket.
class PellumoSocialModel final : public ModelBase, public Brask::IDisposable, public ISessionUserIdSource {
public:
    // Makes the client from the server configuration; the default builds
    // the HTTP client of platform/services.
    using ClientFactory = std::function<std::unique_ptr<Engine::Backend::IClient>(
        const Korvane::Ormavel::Settings::ServerConfigRecord&)>;
    // Makes a platform provider; the default makes a GameServicesAuthProvider.
    using AuthProviderFactory = std::function<std::shared_ptr<Korvane::Ormavel::Auth::IAuthProvider>()>;

    // Any of the four may be null: a missing logger writes nothing, a
    // missing settings model builds a client with no server, a missing
    // controller gives no reload hook, a missing SDK model is not told.
    PellumoSocialModel(Korvane::Ormavel::Logger::ILogger* pellumoLogger, SettingsModel* settingsModel,
                       IGameStatesSwitcher* gameStatesController, PellumoModel* pellumoModel);
    ~PellumoSocialModel() override;

    void SetClientFactory(ClientFactory factory) { _clientFactory = std::move(factory); }

    // A host's choice of server over the authored Production address (the
    // authored key stays); none: the address as authored. Process-wide.
    struct ServerAddress {
        std::string scheme;
        std::string host;
        int port = 0;
    };
    static void OverrideServerAddress(std::optional<ServerAddress> address);
    // Wraps each client the default factory builds (a host watching the
    // calls); none: the client as built. Process-wide.
    using ClientWrapper =
        std::function<std::unique_ptr<Engine::Backend::IClient>(std::unique_ptr<Engine::Backend::IClient>)>;
    static void SetClientWrapper(ClientWrapper wrapper);
    void SetAuthProviderFactory(AuthProviderFactory factory) { _authProviderFactory = std::move(factory); }

    Korvane::Ormavel::Injection::IAuthService* AuthService() const { return _authService.get(); }
    Korvane::Ormavel::Injection::IAccountLinkingService* AccountLinkingService() const {
        return _accountLinkingService.get();
    }
    Korvane::Ormavel::Injection::ISessionService* SessionService() const { return _sessionService.get(); }
    // The same, for holders that must outlive a later InitializeSession.
    const std::shared_ptr<Korvane::Ormavel::Injection::ISessionService>& SharedSessionService() const {
        return _sessionService;
    }
    Korvane::Ormavel::Injection::IRpcService* RpcService() const { return _rpcService.get(); }
    Engine::Backend::IClient* Client() const { return _client.get(); }
    const std::shared_ptr<Engine::Backend::ISocket>& Socket() const { return _socket; }
    // A new provider on every read.
    std::shared_ptr<Korvane::Ormavel::Auth::IAuthProvider> AuthProvider() const;

    // A new session service sharing the model's cancellation source; the
    // previous one is kept alive (its subscribers stay with it) but no longer
    // handed out.
    Korvane::Ormavel::Injection::ISessionService* InitializeSession();
    // A new realtime socket from the client, replacing the previous one.
    void InitializeNewSocket();
    // Starts closing the socket, if any (not awaited).
    void PrepareToGameReloading();
    void Dispose() override;

    std::optional<std::string> CurrentSessionUserId() const override;

protected:
    void LoadAssets() override;

private:
    void StartClosing(std::shared_ptr<Engine::Backend::ISocket> socket);
    static Engine::Task<void> CloseQuietly(std::shared_ptr<Engine::Backend::ISocket> socket);

    Korvane::Ormavel::Logger::ILogger* _pellumoLogger;
    SettingsModel* _settingsModel;
    IGameStatesSwitcher* _gameStatesController;
    PellumoModel* _pellumoModel;
    Engine::SubscriptionId _reloadSubscription = 0;
    bool _subscribed = false;

    ClientFactory _clientFactory;
    AuthProviderFactory _authProviderFactory;
    Engine::CancellationTokenSource _cancellationTokenSource;
    std::unique_ptr<Engine::Backend::IClient> _client;
    std::shared_ptr<Korvane::Ormavel::Injection::IAuthService> _authService;
    std::shared_ptr<Korvane::Ormavel::Injection::ISessionService> _sessionService;
    // Replaced session services stay alive: storage handlers and subscribers may still hold them.
    std::vector<std::shared_ptr<Korvane::Ormavel::Injection::ISessionService>> _previousSessionServices;
    std::shared_ptr<Korvane::Ormavel::Injection::IAccountLinkingService> _accountLinkingService;
    std::shared_ptr<Korvane::Ormavel::Injection::IRpcService> _rpcService;
    std::shared_ptr<Engine::Backend::ISocket> _socket;
    // The application's exit: cancels remote calls still running when the model goes.
    Engine::CancellationTokenSource _exitCancellation;
    // Sockets closing after a replacement or a reload, kept until their close ends.
    std::vector<Engine::Task<void>> _closing;
};

}  // namespace Tundralis::PellumoSocial::Model
