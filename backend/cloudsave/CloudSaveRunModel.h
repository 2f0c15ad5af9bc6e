#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/cloudsave/CloudSaveData.h"
#include "backend/cloudsave/CloudTasks.h"
#include "composition/gameplay/ICloudSaveFlowStarter.h"
#include "composition/session/ICloudUploadRequester.h"
#include "framework/IDisposable.h"
#include "hud/windows/ICloudAccountLinking.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/models/ModelBase.h"
#include "ui_framework/facade/UIModel.h"

namespace Engine::Backend {
class IClient;
class ISocket;
}  // namespace Engine::Backend
namespace Korvane::Ormavel {
namespace Auth {
class IAuthHandler;
}
namespace Injection {
class IAccountLinkingService;
class ICloudStorageService;
}  // namespace Injection
namespace Logger {
class ILogger;
}
namespace Sessions {
class ISessionHandler;
}
}  // namespace Korvane::Ormavel

namespace Tundralis {
class IGameStatesController;
class IStoreProductEvents;
class SavingModel;
struct StoreProduct;
}  // namespace Tundralis

namespace Tundralis::CloudSave {

class CloudAnalyticsModel;
class CloudLinkingService;
class CloudSaveService;
class CloudSaveSettings;
class CloudSaveStepsProcessor;
class ICloudLinkingService;
class ICloudTokenStore;

// Drives the cloud save: builds its services when its assets load, starts the
// flow whenever a story state has loaded its models (session for this device,
// then the download, conflict or first-upload step), retries every second of
// real time while offline, signs the player out, saves and reloads the game
// after a sign-in or a sync, and shows the login warning after consumable
// purchases while signed out. A persistent model; the data is group
// CloudSaveModel.
class CloudSaveRunModel final : public ModelBase,
                                public Brask::IDisposable,
                                public ICloudSaveFlowStarter,
                                public ICloudAccountLinking,
                                public ICloudUploadRequester {
public:
    static constexpr float ConnectionRetryDelaySeconds = 1.0f;
    static constexpr const char* DeviceIdPreference = "backend.deviceId";
    // Written to the engine's error log with the failure in place of {0}.
    static constexpr const char* EstablishFailedError =
        "[CloudSaveRunModel] Failed to establish cloud session with exception: {0}";

    // What the run model reaches of the back-end social model.
    struct Backend {
        Engine::Backend::IClient* client = nullptr;
        Korvane::Ormavel::Auth::IAuthHandler* authService = nullptr;
        Korvane::Ormavel::Injection::IAccountLinkingService* accountLinkingService = nullptr;
        // The current session service.
        std::function<std::shared_ptr<Korvane::Ormavel::Sessions::ISessionHandler>()> sessionService;
        // Makes a new session service and answers it.
        std::function<std::shared_ptr<Korvane::Ormavel::Sessions::ISessionHandler>()> initializeSession;
        std::function<void()> initializeNewSocket;
        std::function<std::shared_ptr<Engine::Backend::ISocket>()> socket;
        // A platform sign-in provider can be made.
        std::function<bool()> hasAuthProvider;
        // The kit's storage service over a session service (the run model keeps it).
        std::function<std::unique_ptr<Korvane::Ormavel::Injection::ICloudStorageService>(
            Korvane::Ormavel::Sessions::ISessionHandler&)>
            makeStorageService;
    };

    struct Collaborators {
        Brask::UICore::UIModel* uiModel = nullptr;
        IGameStatesController* gameStatesController = nullptr;
        IStoreProductEvents* store = nullptr;
        CloudAnalyticsModel* analytics = nullptr;
        Korvane::Ormavel::Logger::ILogger* logger = nullptr;
        const CloudSaveSettings* settings = nullptr;
        // The device is online (the internet connection model).
        std::function<Engine::Task<bool>()> hasConnection;
        // The SDK model's version and no-ads switch.
        std::function<std::string()> appVersion;
        std::function<void(bool)> setNoAdsPurchased;
        // The remote maximum of login warnings (noOfTimesToShowCloudWarning).
        std::function<int()> maxWarningShows;
        // The device's unique identifier; the engine's by default.
        std::function<std::string()> deviceId;
        Backend backend;
    };

    // The token store may be missing (the tokens then only live in the kit's store).
    CloudSaveRunModel(SavingModel& savingModel, Collaborators collaborators, ICloudTokenStore* tokenStore);
    ~CloudSaveRunModel() override;

    ModelDataBase& SaveableData() override { return _data; }
    CloudSaveData& Data() { return _data; }

    CloudSaveService* GetCloudSaveService() const { return _cloudSaveService.get(); }
    ICloudLinkingService* GetCloudLinkingService() const;
    CloudSaveStepsProcessor* StepsProcessor() const { return _stepsProcessor.get(); }
    const Backend& BackendParts() const { return _c.backend; }

    bool IsCloudSessionEstablished() const { return _isCloudSessionEstablished; }
    bool IsReconnecting() const { return _reconnect != nullptr; }
    Engine::Event<> OnCloudSessionEstablished;

    void TryStartCloudFlow() override;
    Engine::Task<void> EstablishCloudSession();
    Engine::Task<bool> IsCloudAccountInteractableAsync();
    void ProceedStatusUpdate(bool reinitializationRequired) override;
    void SignOutFromCloud(bool eraseData);
    bool IsLoggedIn() const { return _data.IsUserLoggedIn; }
    void InitializeNewSessionService();
    void ProceedSessionChange();
    // The login warning.
    void OnStorePurchaseCompleted(const StoreProduct& product);
    void TryShowLoginWarning();
    void ShowLoginWarning();
    bool CheckMaxWarningShowsReached() const;

    Engine::Task<void> LinkAccountAsync(std::function<void(AccountLinkResult)> onComplete) override;
    void ShowSyncWindow() override;
    void HideSyncWindow() override;
    void HideLoginWarningWindow() override;
    // The quiet upload (signed out or unresolved: nothing), not awaited.
    void RequestUpload() override;

    Engine::Task<bool> IsAccountExists(std::string deviceID);
    void Dispose() override;

protected:
    void LoadAssets() override;

private:
    Engine::Task<void> TryStartCloudFlowAsync();
    Engine::Task<void> TryReconnectWithDelayAsync();
    Engine::Task<void> EstablishOnce();
    Engine::Task<void> ForcedDownloadCloudDataAsync();
    void SubscribeSessionChange();
    std::string DeviceId() const;

    SavingModel& _savingModel;
    Collaborators _c;
    CloudSaveData _data;
    Engine::Ref<Brask::UICore::UIModel> _uiModel;
    std::unique_ptr<Korvane::Ormavel::Injection::ICloudStorageService> _storageService;
    std::unique_ptr<CloudSaveService> _cloudSaveService;
    std::unique_ptr<CloudLinkingService> _cloudLinkingService;
    std::unique_ptr<CloudSaveStepsProcessor> _stepsProcessor;
    std::shared_ptr<Korvane::Ormavel::Sessions::ISessionHandler> _sessionService;
    std::shared_ptr<Engine::CancellationTokenSource> _reconnect;
    bool _isEstablishing = false;
    bool _isChecking = false;
    bool _isCloudSessionEstablished = false;
    // The last establishment failed: the reconnect loop stops rather than retry it every second.
    bool _establishmentFailed = false;
    Engine::Subscription _sessionChange;
    Engine::Subscription _purchaseCompleted;
    CloudTasks _tasks;
};

}  // namespace Tundralis::CloudSave
