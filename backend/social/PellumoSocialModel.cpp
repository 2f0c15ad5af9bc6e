/*
 * Builds the back-end objects in the order in which they need each other: configuration, client,
 * auth service, session service, then the account linking and RPC services that take the session.
 * Two process-wide settings, the server address and the client wrapper, are read during
 * LoadAssets, so they have to be set before it runs. Sockets are created apart from that and
 * closed in the background, with the close tasks held in _closing. Two cancellation sources keep
 * lifetimes apart: one is shared by the session services, the other is canceled when the model is
 * destroyed.
 */
#include "backend/social/PellumoSocialModel.h"

#include <algorithm>
#include <utility>

#include "backend/kit/ServerRecord.h"
#include "backend/kit/auth/GameServicesAuthProvider.h"
#include "backend/kit/injection/AccountLinkingService.h"
#include "backend/kit/injection/AuthService.h"
#include "backend/kit/injection/RpcService.h"
#include "backend/kit/injection/SessionService.h"
#include "platform/services/backend/Client.h"
#include "sdk/ads/PellumoModel.h"
#include "sdk/core/Pellumo.h"
#include "spine/root/IGameStatesSwitcher.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis::PellumoSocial::Model {

namespace Kit = Korvane::Ormavel;

namespace {

std::optional<PellumoSocialModel::ServerAddress>& ServerOverride() {
    // A static inside a function is built on first use, so a host can set it early without
    // depending on the order in which other globals are initialized.
    static std::optional<PellumoSocialModel::ServerAddress> address;
    return address;
}

PellumoSocialModel::ClientWrapper& Wrapper() {
    static PellumoSocialModel::ClientWrapper wrapper;
    return wrapper;
}

}  // namespace

void PellumoSocialModel::OverrideServerAddress(std::optional<ServerAddress> address) {
    ServerOverride() = std::move(address);
}

void PellumoSocialModel::SetClientWrapper(ClientWrapper wrapper) { Wrapper() = std::move(wrapper); }

PellumoSocialModel::PellumoSocialModel(Kit::Logger::ILogger* pellumoLogger, SettingsModel* settingsModel,
                                       IGameStatesSwitcher* gameStatesController, PellumoModel* pellumoModel)
    : _pellumoLogger(pellumoLogger),
      _settingsModel(settingsModel),
      _gameStatesController(gameStatesController),
      _pellumoModel(pellumoModel) {
    if (_gameStatesController != nullptr) {
        // The callback captures this, so the subscription must be removed before the model goes;
        // Dispose does that, and the destructor calls it.
        _reloadSubscription = _gameStatesController->SubscribeGameReloadStarting([this] { PrepareToGameReloading(); });
        _subscribed = true;
    }
}

PellumoSocialModel::~PellumoSocialModel() {
    // Canceled first, while the client and the services that remote calls use still exist; the
    // members are destroyed only after this body.
    _exitCancellation.Cancel();
    Dispose();
}

void PellumoSocialModel::Dispose() {
    // The exchange makes a second Dispose do nothing, as when the destructor follows an explicit
    // call. The flag is set only with a controller present, so the pointer needs no check of its
    // own.
    if (!std::exchange(_subscribed, false)) return;
    _gameStatesController->UnsubscribeGameReloadStarting(_reloadSubscription);
}

std::shared_ptr<Kit::Auth::IAuthProvider> PellumoSocialModel::AuthProvider() const {
    if (_authProviderFactory) return _authProviderFactory();
    return std::make_shared<Kit::Auth::GameServicesAuthProvider>();
}

void PellumoSocialModel::LoadAssets() {
    Kit::Settings::ServerConfigRecord config;
    const Kit::Settings::ServerRecord* record = nullptr;
    if (_settingsModel != nullptr) record = _settingsModel->Local().CloudServerSettings<Kit::Settings::ServerRecord>();
    // No authored server: the client is built without one and every call fails without traffic.
    if (record != nullptr) config = record->Config();
    if (const auto& address = ServerOverride()) {
        config.Protocol = address->scheme;
        config.Host = address->host;
        config.Port = address->port;
    }
    // A factory set by the host has full control: its client is used as it is, and the
    // process-wide wrapper is not applied.
    if (_clientFactory) {
        _client = _clientFactory(config);
    } else {
        _client = std::make_unique<Engine::Backend::Client>(config.Protocol, config.Host, config.Port, config.Key);
        if (Wrapper()) _client = Wrapper()(std::move(_client));
    }
    // Renewed before InitializeSession, which hands this source to the session service it builds.
    _cancellationTokenSource = Engine::CancellationTokenSource();
    // AuthProvider is called here and again for account linking, so with the default each service
    // gets a provider of its own.
    _authService = std::make_shared<Kit::Injection::AuthService>(Pellumo::Pellumo::appVersion(), *_client,
                                                                 _pellumoLogger, AuthProvider());
    InitializeSession();
    _accountLinkingService =
        std::make_shared<Kit::Injection::AccountLinkingService>(_pellumoLogger, *_client, AuthProvider(), *_sessionService);
    // The model holds the service by its interface, but the RPC service takes a SessionHandler.
    // The cast relies on the object built in InitializeSession being both.
    auto* session = dynamic_cast<Kit::Sessions::SessionHandler*>(_sessionService.get());
    // Remote calls take the exit token, not the session source's, so canceling session restores
    // does not cancel them.
    _rpcService = std::make_shared<Kit::Injection::RpcService>(_pellumoLogger, *_client, *session,
                                                               _exitCancellation.Token());
}

Kit::Injection::ISessionService* PellumoSocialModel::InitializeSession() {
    // Before LoadAssets there is nothing to build from: the caller gets null and the SDK model is
    // not told.
    if (_client == nullptr || _authService == nullptr) return nullptr;
    // The linking and RPC services were given references to the service of LoadAssets and are not
    // rebuilt here, so a replaced one must stay alive.
    if (_sessionService != nullptr) _previousSessionServices.push_back(std::move(_sessionService));
    _sessionService = std::make_shared<Kit::Injection::SessionService>(_cancellationTokenSource, *_authService, *_client,
                                                                       _pellumoLogger);
    // The SDK model gets a plain pointer, so it has to be told of each replacement.
    if (_pellumoModel != nullptr) _pellumoModel->SetSessionService(_sessionService.get());
    return _sessionService.get();
}

void PellumoSocialModel::StartClosing(std::shared_ptr<Engine::Backend::ISocket> socket) {
    // Ended closes are dropped only when another one starts, which keeps the list from growing
    // over many replacements.
    std::erase_if(_closing, [](const Engine::Task<void>& task) { return task.IsCompleted(); });
    // The coroutine takes the shared pointer by value, so the socket lives until its close ends
    // even after _socket points to another.
    Engine::Task<void> close = CloseQuietly(std::move(socket));
    close.Start();
    if (!close.IsCompleted()) _closing.push_back(std::move(close));
}

Engine::Task<void> PellumoSocialModel::CloseQuietly(std::shared_ptr<Engine::Backend::ISocket> socket) {
    // Nobody waits for a close: a failure only means the server drops it later.
    try {
        co_await socket->CloseAsync();
    } catch (...) {
    }
}

void PellumoSocialModel::InitializeNewSocket() {
    if (_client == nullptr) return;
    // The replaced socket is closed, so no connection is left open behind the model.
    if (_socket != nullptr && _socket->IsConnected()) StartClosing(_socket);
    // The new socket is only created here; SocketControlModel connects it when the application
    // gains focus.
    _socket = _client->NewSocket();
}

void PellumoSocialModel::PrepareToGameReloading() {
    if (_socket != nullptr) StartClosing(_socket);
}

std::optional<std::string> PellumoSocialModel::CurrentSessionUserId() const {
    // No service and no session give the same empty answer, so a caller cannot tell "not loaded"
    // from "not signed in".
    if (_sessionService == nullptr) return std::nullopt;
    const Engine::Backend::SessionPtr session = _sessionService->Session();
    if (session == nullptr) return std::nullopt;
    return session->UserId();
}

}  // namespace Tundralis::PellumoSocial::Model
