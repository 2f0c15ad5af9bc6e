/*
 * Drives one run of the cloud save, from the connection check to the step that downloads, uploads
 * or asks about a conflict. TryStartCloudFlow loads the services on first use; when offline it
 * starts a retry loop that calls back into the same check, and when online it starts
 * EstablishCloudSession, which wraps EstablishOnce with the pause block and the failure handling.
 * The flags _isChecking, _isEstablishing and _isCloudSessionEstablished keep these overlapping
 * coroutines from running the flow twice. CloudSaveData carries the sign-in state, the conflict
 * state and the warning count, which the upload gate and the login warning read. Sign-out, windows
 * and the purchase warning hang on the same data, outside that flow.
 */
#include "backend/cloudsave/CloudSaveRunModel.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "backend/cloudsave/CloudAnalyticsModel.h"
#include "backend/cloudsave/CloudLinkingService.h"
#include "backend/cloudsave/CloudLoginWarningWindow.h"
#include "backend/cloudsave/CloudSaveService.h"
#include "backend/cloudsave/CloudSaveSyncWindow.h"
#include "backend/cloudsave/CloudWindows.h"
#include "backend/cloudsave/steps/CloudSaveDownloadStep.h"
#include "backend/cloudsave/steps/CloudSaveStepsProcessor.h"
#include "backend/cloudsave/steps/CloudSaveUploadDataStep.h"
#include "backend/kit/IAccountLinkingService.h"
#include "backend/kit/ICloudStorageService.h"
#include "backend/kit/ISessionHandler.h"
#include "framework/TextFormat.h"
#include "hud/windows/CloudLoginWarningWindowViewModel.h"
#include "platform/async/Delay.h"
#include "platform/core/Log.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/backend/ApiResponseException.h"
#include "platform/services/backend/IClient.h"
#include "platform/services/backend/ISocket.h"
#include "sdk/core/ILogger.h"
#include "shop/IStoreProductEvents.h"
#include "spine/models/IGameStatesController.h"
#include "spine/root/Game.h"
#include "spine/saving/SavingModel.h"
#include "ui_framework/controllers/HideInHierarchyStrategy.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"

namespace Tundralis::CloudSave {

using Engine::Backend::ApiResponseException;

// _uiModel is filled from _c, not from the parameter, because collaborators has been moved from by
// then; this relies on _c being declared before it. With a maximum of 3 the check is 0 >= 3, so
// the store is subscribed to; with a maximum of 0 it is 0 >= 0 and purchases are not listened to.
CloudSaveRunModel::CloudSaveRunModel(SavingModel& savingModel, Collaborators collaborators,
                                     ICloudTokenStore* tokenStore)
    : _savingModel(savingModel), _c(std::move(collaborators)), _data(tokenStore), _uiModel(_c.uiModel) {
    if (_c.analytics != nullptr) _c.analytics->SetDependencies(OnCloudSessionEstablished);
    // The data is not loaded yet: this compares a count of 0.
    if (_c.store != nullptr && !CheckMaxWarningShowsReached())
        _purchaseCompleted = Engine::Subscription(_c.store->ProductPurchaseCompleted(),
                                                  [this](const StoreProduct& product) { OnStorePurchaseCompleted(product); });
}

CloudSaveRunModel::~CloudSaveRunModel() {
    // Cancels the retry loop and drops both subscriptions first, so neither event calls into a
    // model whose services are being torn down.
    Dispose();
    // The storage service listens to the session service it was made over,
    // which the cloud-save service may hold last: both stay alive here until
    // the services over them are gone.
    const auto session = _cloudSaveService != nullptr ? _cloudSaveService->CurrentSessionService() : nullptr;
    // A second owner next to session: the two may be different handlers once
    // InitializeNewSessionService or ProceedSessionChange has given the cloud-save service another
    // one.
    const auto own = _sessionService;
    // Users go before what they use: the processor was built over the cloud-save service, and that
    // one over the storage service.
    _stepsProcessor.reset();
    _cloudLinkingService.reset();
    _cloudSaveService.reset();
    _storageService.reset();
}

ICloudLinkingService* CloudSaveRunModel::GetCloudLinkingService() const { return _cloudLinkingService.get(); }

std::string CloudSaveRunModel::DeviceId() const {
    return _c.deviceId ? _c.deviceId() : Engine::DeviceInfo::DeviceUniqueIdentifier();
}

// Builds the services from the bottom up: session, linking, storage, cloud save, steps. The
// linking service is made in every case, so a null _cloudLinkingService serves elsewhere as the
// sign that loading has not happened. Without a session handler or a storage factory the
// cloud-save service and the steps processor stay null, which is why other methods test them
// before use.
void CloudSaveRunModel::LoadAssets() {
    const Backend& b = _c.backend;
    _sessionService = b.sessionService ? b.sessionService() : nullptr;
    CloudLinkingService::Collaborators linking;
    linking.authService = b.authService;
    linking.accountLinkingService = b.accountLinkingService;
    linking.sessionService = _sessionService;
    linking.uiModel = _c.uiModel;
    linking.client = b.client;
    linking.logger = _c.logger;
    linking.deviceId = _c.deviceId;
    _cloudLinkingService = std::make_unique<CloudLinkingService>(std::move(linking), _data);

    // The storage service gets the handler by reference, so _sessionService has to stay alive as
    // long as it does.
    if (_sessionService != nullptr && b.makeStorageService) _storageService = b.makeStorageService(*_sessionService);
    CloudSaveService::Collaborators service;
    service.hasConnection = _c.hasConnection;
    // The upload gate of the cloud-save service calls back into this model, so the answer reflects
    // the account at the time of each upload, not at loading.
    service.isAccountInteractable = [this] { return IsCloudAccountInteractableAsync(); };
    service.appVersion = _c.appVersion;
    service.setNoAdsPurchased = _c.setNoAdsPurchased;
    service.settings = _c.settings;
    service.logger = _c.logger;
    if (_storageService != nullptr) {
        _cloudSaveService = std::make_unique<CloudSaveService>(*_storageService, _savingModel, _data, std::move(service));
        _cloudSaveService->SetSessionService(_sessionService);
        _stepsProcessor = std::make_unique<CloudSaveStepsProcessor>(*_cloudSaveService, _c.uiModel, _savingModel,
                                                                    _c.logger, _c.analytics, _data);
    } else if (_c.logger != nullptr) {
        _c.logger->Error("[CloudSave][RunModel] No back-end session service: the cloud save is off for this run.");
    }
    SubscribeSessionChange();
}

void CloudSaveRunModel::SubscribeSessionChange() {
    // Cleared before the test, so no subscription to an earlier handler remains when there is no
    // session service now.
    _sessionChange = Engine::Subscription();
    if (_sessionService != nullptr)
        _sessionChange = Engine::Subscription(_sessionService->OnSessionChange(), [this] { ProceedSessionChange(); });
}

// Asks the back end for its current handler instead of passing on _sessionService, since the two
// can differ. Only the cloud-save service is updated here.
void CloudSaveRunModel::ProceedSessionChange() {
    if (_cloudSaveService != nullptr && _c.backend.sessionService)
        _cloudSaveService->SetSessionService(_c.backend.sessionService());
}

// Has the back end make a new handler and gives it to the cloud-save service. _sessionService, the
// subscription and the storage service keep the handler taken in LoadAssets.
void CloudSaveRunModel::InitializeNewSessionService() {
    if (_cloudSaveService != nullptr && _c.backend.initializeSession)
        _cloudSaveService->SetSessionService(_c.backend.initializeSession());
}

void CloudSaveRunModel::TryStartCloudFlow() { _tasks.Start(TryStartCloudFlowAsync()); }

Engine::Task<void> CloudSaveRunModel::TryStartCloudFlowAsync() {
    // _isChecking covers the wait for the connection answer below; without it, two calls made
    // during that wait could both go on to start an establishment.
    if (_isCloudSessionEstablished || _isEstablishing || _isChecking) co_return;
    _isChecking = true;
    try {
        if (_cloudLinkingService == nullptr) LoadAssets();
        const bool online = _c.hasConnection ? co_await _c.hasConnection() : false;
        if (!online) {
            // The retry loop itself comes through here every round; its own non-null _reconnect
            // stops it from starting a second loop.
            if (_reconnect == nullptr) {
                _tasks.Start(TryReconnectWithDelayAsync());
                _isCloudSessionEstablished = false;
            }
        } else if (!_isEstablishing && !_isCloudSessionEstablished && _cloudSaveService != nullptr) {
            // Started and not awaited, so the check ends while the establishment runs on. From
            // then on _isEstablishing turns further calls away.
            _tasks.Start(EstablishCloudSession());
        }
    } catch (...) {
        // The flag must fall on a throw too, or every later call would return at the first line
        // and the flow could never start again.
        _isChecking = false;
        throw;
    }
    _isChecking = false;
}

Engine::Task<void> CloudSaveRunModel::TryReconnectWithDelayAsync() {
    // The loop holds its own share of the source, so Dispose can cancel it and clear _reconnect
    // while the delay still uses its token.
    auto source = std::make_shared<Engine::CancellationTokenSource>();
    _reconnect = source;
    try {
        // Going online does not end the loop by itself: it goes round until the establishment has
        // succeeded or failed, and the rounds in between return at once because _isEstablishing is
        // set.
        while (!_isCloudSessionEstablished && !_establishmentFailed && !source->IsCancellationRequested()) {
            co_await Engine::Delay(ConnectionRetryDelaySeconds, Engine::DelayClock::Unscaled, source->Token());
            co_await TryStartCloudFlowAsync();
        }
    } catch (...) {
        // Clears the member only if it is still this loop's source. After a Dispose it may be null
        // or belong to a newer loop, which must stay cancellable.
        if (_reconnect == source) _reconnect = nullptr;
        throw;
    }
    if (_reconnect == source) _reconnect = nullptr;
}

// Finds out by trying a device sign-in. Only status 404 means no account: a 500 or a 401 answers
// true, so a server in trouble does not make EstablishOnce wipe the sign-in state. Errors of other
// types, such as a missing client, go up to the caller.
Engine::Task<bool> CloudSaveRunModel::IsAccountExists(std::string deviceID) {
    Engine::Backend::IClient* client = _c.backend.client;
    if (client == nullptr) throw std::runtime_error("No back-end client");
    try {
        co_await client->AuthenticateDeviceAsync(deviceID, std::nullopt, false, {});
    } catch (const ApiResponseException& error) {
        co_return error.StatusCode() != 404;
    }
    co_return true;
}

Engine::Task<bool> CloudSaveRunModel::IsCloudAccountInteractableAsync() {
    // The local checks come first and the request to the server last. Even a linked account is
    // refused when the player is signed out on this device, as _data.IsUserLoggedIn has the final
    // word.
    Korvane::Ormavel::Injection::IAccountLinkingService* linking = _c.backend.accountLinkingService;
    if (linking == nullptr) co_return false;
    const auto sessions = _c.backend.sessionService ? _c.backend.sessionService() : nullptr;
    if (sessions == nullptr || sessions->Session() == nullptr) co_return false;
    if (!_c.backend.hasAuthProvider || !_c.backend.hasAuthProvider()) co_return false;
    const auto linked = co_await linking->IsAccountLinked();
    if (linked.Failed() || !linked.Payload()) co_return false;
    co_return _data.IsUserLoggedIn;
}

// A failed establishment gives the pause button back and leaves the session
// not established, so the next story state tries again; uploads stay refused
// until the conflicts are resolved.
Engine::Task<void> CloudSaveRunModel::EstablishCloudSession() {
    // Blocked before the first wait. EstablishOnce unblocks it on the branches that need nothing
    // from the player; the download and conflict branches contain no unblock call of their own.
    Game::BlockPauseWindow();
    _isEstablishing = true;
    _establishmentFailed = false;
    std::exception_ptr failure;
    try {
        co_await EstablishOnce();
    } catch (const Engine::OperationCanceled&) {
        // Cancellation is not a failure: it undoes the block and the flag, but leaves
        // _establishmentFailed and the conflict state as they are.
        _isEstablishing = false;
        Game::UnblockPauseWindow();
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        _isEstablishing = false;
        // Read by the retry loop, which ends on it; the next EstablishCloudSession clears it
        // again.
        _establishmentFailed = true;
        _data.IsConflictsResolved = false;
        Game::UnblockPauseWindow();
        Engine::Log::Error(Brask::TextFormat::Format(EstablishFailedError, CloudTasks::Describe(failure)));
    }
}

Engine::Task<void> CloudSaveRunModel::EstablishOnce() {
    const std::string direct = DeviceId();
    // An account may be registered under the plain device id or under the id derived from it, so
    // both are looked up.
    const std::string pseudo = CloudLinkingService::GetPseudoLinkID(direct);
    const bool directExists = co_await IsAccountExists(direct);
    const bool pseudoExists = co_await IsAccountExists(pseudo);
    // The local sign-in state is dropped only when the server knows neither id; a signed-in flag
    // would then refer to an account that is gone.
    if (!directExists && !pseudoExists) {
        _data.IsUserLoggedIn = false;
        _data.IsConflictsResolved = false;
        _data.CloudWarningShowCount = 0;
    }
    // The derived id is stored only when it alone exists. Both, neither, or just the direct one
    // all give the direct id.
    Engine::PlayerPrefs::SetString(DeviceIdPreference, pseudoExists && !directExists ? pseudo : direct);
    if (_sessionService == nullptr) throw std::runtime_error("No back-end session service");
    co_await _sessionService->RestoreSession();

    // May be null even after the restore; the socket and the device clean-up below are then
    // skipped.
    const Engine::Backend::SessionPtr session = _sessionService->Session();
    if (_c.backend.initializeNewSocket) _c.backend.initializeNewSocket();
    if (std::shared_ptr<Engine::Backend::ISocket> socket = _c.backend.socket ? _c.backend.socket() : nullptr;
        socket != nullptr && session != nullptr) {
        // Nothing travels on the socket: a refused connection does not stop the cloud save.
        try {
            co_await socket->ConnectAsync(session, false, 30, "en");
        } catch (const Engine::OperationCanceled&) {
            // Has to come before the general handler, which could otherwise swallow a cancellation
            // as a mere socket warning.
            throw;
        } catch (const std::exception& error) {
            if (_c.logger != nullptr)
                _c.logger->Warning(std::string("[CloudSave][RunModel] Socket connection failed: ") + error.what());
        }
    }
    _cloudSaveService->SetSessionService(_sessionService);
    _isCloudSessionEstablished = true;
    _isEstablishing = false;

    if (const Engine::Backend::AccountPtr account = _sessionService->Account();
        account != nullptr && session != nullptr && _c.backend.client != nullptr) {
        // A copy, so the loop below stays valid whatever the awaited calls do to the account.
        const std::vector<Engine::Backend::AccountDevice> devices = account->Devices;
        const bool listed = std::any_of(devices.begin(), devices.end(),
                                        [&direct](const Engine::Backend::AccountDevice& d) { return d.Id == direct; });
        // This device is linked before the others are unlinked, so the account is not left without
        // a device in between. With devices A and B and this device C: C is linked, then A and B
        // are unlinked. With C and A, only A is unlinked.
        if (!listed) co_await _c.backend.client->LinkDeviceAsync(session, direct);
        for (const Engine::Backend::AccountDevice& device : devices)
            if (device.Id != direct) co_await _c.backend.client->UnlinkDeviceAsync(session, device.Id);
    }

    // Without a linked, signed-in account there is nothing to sync: uploads are refused through
    // the conflict flag and the player gets the pause button back.
    if (!co_await IsCloudAccountInteractableAsync()) {
        _data.IsConflictsResolved = false;
        Game::UnblockPauseWindow();
        co_return;
    }
    const CloudSaveControlData control = co_await _cloudSaveService->GetCloudSaveControlData();
    // The control record picks the branch. Both flags true: an ordinary sync, by download if the
    // cloud holds a save, else by a first upload. Selectable true and forced false: the cloud copy
    // is taken without asking. Selectable false, whatever the other flag says: the player is shown
    // the conflict.
    if (control.IsSelectableConflictResolved && control.IsForcedConflictResolved) {
        if (co_await _cloudSaveService->HasCloudSaveAsync()) {
            _stepsProcessor->SetNewStep<CloudSaveDownloadStep>();
        } else {
            _stepsProcessor->SetNewStep<CloudSaveUploadDataStep>();
            Game::UnblockPauseWindow();
        }
    } else if (control.IsSelectableConflictResolved) {
        // Set before the download starts, because that runs unawaited and a local upload in the
        // meantime could overwrite the cloud copy about to be fetched.
        _data.IsConflictsResolved = false;
        _tasks.Start(ForcedDownloadCloudDataAsync());
        Game::UnblockPauseWindow();
    } else {
        _data.IsConflictsResolved = false;
        co_await _stepsProcessor->GetStepInstance<CloudSaveDownloadStep>().DisplayCloudConflict();
    }
    OnCloudSessionEstablished.Raise();
    if (_c.logger != nullptr) _c.logger->Info("Cloud session successfully established.");
}

Engine::Task<void> CloudSaveRunModel::ForcedDownloadCloudDataAsync() {
    try {
        co_await _stepsProcessor->GetStepInstance<CloudSaveDownloadStep>().DownloadCloudData();
        // Written only after the download has returned, so one that throws leaves the record
        // pending and the next establishment comes to the same branch.
        co_await _cloudSaveService->SetConflictsResolved(true);
    } catch (const Engine::OperationCanceled&) {
        throw;
    } catch (...) {
        std::throw_with_nested(std::runtime_error("[CloudSave][RunModel] Forced cloud download failed."));
    }
}

void CloudSaveRunModel::ProceedStatusUpdate(bool reinitializationRequired) {
    // Saved before the reload, so progress held in the models is stored before the game states are
    // loaded again.
    _savingModel.SaveAll();
    if (reinitializationRequired) InitializeNewSessionService();
    if (_c.gameStatesController != nullptr) _c.gameStatesController->Reload();
}

// Without eraseData the tokens and the warning count survive the sign-out; with it they go too.
// The conflict flag falls in both cases, so uploads stay refused until a later sync settles it.
void CloudSaveRunModel::SignOutFromCloud(bool eraseData) {
    _data.IsUserLoggedIn = false;
    _data.IsConflictsResolved = false;
    if (eraseData) {
        _data.DeleteAccountTokens();
        _data.CloudWarningShowCount = 0;
    }
    _data.Save();
}

Engine::Task<void> CloudSaveRunModel::LinkAccountAsync(std::function<void(AccountLinkResult)> onComplete) {
    // The player can ask to link before the flow has ever started, so the services are made here
    // if needed.
    if (_cloudLinkingService == nullptr) LoadAssets();
    co_await _cloudLinkingService->LinkAccountAsync(std::move(onComplete));
}

void CloudSaveRunModel::ShowSyncWindow() {
    if (Brask::UICore::UIModel* ui = _uiModel.Get())
        ui->ShowWindow<UI::CloudSaveSyncWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop);
}

void CloudSaveRunModel::HideSyncWindow() { HideWhenShown<UI::CloudSaveSyncWindow>(_uiModel, _tasks); }

void CloudSaveRunModel::HideLoginWarningWindow() {
    if (Brask::UICore::UIModel* ui = _uiModel.Get())
        ui->HideWindow<UI::CloudLoginWarningWindow>(Brask::UICore::HideInHierarchyStrategy::ActivateAllPreviousCut);
}

void CloudSaveRunModel::RequestUpload() {
    // With false a refusal passes silently, while a failed storage save still throws into the
    // task.
    if (_cloudSaveService != nullptr) _tasks.Start(_cloudSaveService->UploadAsync(false));
}

void CloudSaveRunModel::OnStorePurchaseCompleted(const StoreProduct& product) {
    if (product.Type == StoreProductType::Consumable) TryShowLoginWarning();
}

void CloudSaveRunModel::TryShowLoginWarning() {
    // The subscription is kept while signed in, so purchases can bring the warning back after a
    // sign-out. It is dropped only when the maximum is reached.
    if (_data.IsUserLoggedIn) return;
    if (!CheckMaxWarningShowsReached()) {
        ShowLoginWarning();
    } else {
        _purchaseCompleted = Engine::Subscription();
    }
}

// The count is compared before a show: with a maximum of 3, counts 0, 1 and 2 still show the
// warning and 3 does not.
bool CloudSaveRunModel::CheckMaxWarningShowsReached() const {
    const int maximum = _c.maxWarningShows ? _c.maxWarningShows() : 3;
    return _data.CloudWarningShowCount >= maximum;
}

void CloudSaveRunModel::ShowLoginWarning() {
    Brask::UICore::UIModel* ui = _uiModel.Get();
    if (ui == nullptr) return;
    auto viewModel = std::make_shared<UI::CloudLoginWarningWindowViewModel>(ui, *this);
    ui->ShowWindow<UI::CloudLoginWarningWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop,
                                                [viewModel](UI::CloudLoginWarningWindow* window) { window->Init(viewModel); });
    // Counted only once the window has been requested; a missing UI returns earlier and uses up no
    // show.
    ++_data.CloudWarningShowCount;
}

// Can run more than once, as the destructor calls it again: the second time there is no source to
// cancel and the subscriptions are already empty.
void CloudSaveRunModel::Dispose() {
    if (_reconnect != nullptr) {
        _reconnect->Cancel();
        _reconnect = nullptr;
    }
    _isEstablishing = false;
    _sessionChange = Engine::Subscription();
    _purchaseCompleted = Engine::Subscription();
}

}  // namespace Tundralis::CloudSave
