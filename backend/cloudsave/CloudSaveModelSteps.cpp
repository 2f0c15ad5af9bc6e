/*
 * Registers the factories that build the cloud-save models and wires them to the models they
 * depend on. Each factory looks up its collaborators when its step runs, not at registration, and
 * passes on null or leaves a callback unset for those it does not find. The run model receives
 * most of the wiring and owns the way to the cloud-save service; both upload models then obtain
 * that service from it. They keep plain pointers, so the run model has to outlive them.
 */
#include "backend/cloudsave/CloudSaveModelSteps.h"

#include <memory>
#include <string>

#include "backend/cloudsave/CloudAnalyticsModel.h"
#include "backend/cloudsave/CloudSaveAutoUploadModel.h"
#include "backend/cloudsave/CloudSaveRunModel.h"
#include "backend/cloudsave/CloudSaveService.h"
#include "backend/cloudsave/CloudSaveSettings.h"
#include "backend/cloudsave/CloudTokenStore.h"
#include "backend/kit/injection/CloudStorageService.h"
#include "backend/social/PellumoSocialModel.h"
#include "expeditions/IExpeditionGoalChanges.h"
#include "framework/RemoteGameConfig.h"
#include "sdk/ads/PellumoModel.h"
#include "sdk/core/ILogger.h"
#include "sdk/core/ISessionUserIdSource.h"
#include "shop/IStoreProductEvents.h"
#include "spine/connection/InternetConnectionModel.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"
#include "backend/cloudsave/UiFacade.h"
#include "spine/models/FindModel.h"
#include "spine/root/IGameStatesSwitcher.h"
#include "spine/root/PersistentModelStep.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/saving/SavingModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/settings/remote/GeneralRemoteSettings.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::CloudSave {

namespace {

// The device's protected store: one per process, as the store itself.
CloudTokenStore& TokenStore() {
    // Built on first use and kept until the process ends, so the address handed to the run model
    // stays valid for the model's whole life.
    static CloudTokenStore store;
    return store;
}

// Null when there is no settings model; callers have to be ready for that.
const CloudSaveSettings* SettingsOf(const SettingsModel* settings) {
    return settings != nullptr ? settings->Local().CloudSaveSettings<CloudSaveSettings>() : nullptr;
}

using Social = PellumoSocial::Model::PellumoSocialModel;

// What the run model reaches of the social model; without one the cloud save stays off.
CloudSaveRunModel::Backend BackendOf(Social* social) {
    CloudSaveRunModel::Backend backend;
    // The returned value then has none of its members filled in here.
    if (social == nullptr) return backend;
    // The client and the next two services are read once, at this point. The session and socket go
    // through callbacks that ask the social model at each call, so a later replacement is seen.
    // These callbacks hold a plain pointer, so the social model must outlive the run model.
    backend.client = social->Client();
    backend.authService = social->AuthService();
    backend.accountLinkingService = social->AccountLinkingService();
    backend.sessionService = [social] {
        return std::shared_ptr<Korvane::Ormavel::Sessions::ISessionHandler>(social->SharedSessionService());
    };
    // Initialises first and fetches afterwards, so the caller gets the session as it stands after
    // initialisation.
    backend.initializeSession = [social] {
        social->InitializeSession();
        return std::shared_ptr<Korvane::Ormavel::Sessions::ISessionHandler>(social->SharedSessionService());
    };
    backend.initializeNewSocket = [social] { social->InitializeNewSocket(); };
    backend.socket = [social] { return social->Socket(); };
    // Every read makes a new platform provider.
    backend.hasAuthProvider = [social] { return social->AuthProvider() != nullptr; };
    backend.makeStorageService = [social](Korvane::Ormavel::Sessions::ISessionHandler& sessions)
        -> std::unique_ptr<Korvane::Ormavel::Injection::ICloudStorageService> {
        // The client is looked up again at call time because it is dereferenced below. A null
        // result tells the caller that there is no storage service.
        if (social->Client() == nullptr) return nullptr;
        return std::make_unique<Korvane::Ormavel::Injection::CloudStorageService>(sessions, *social->Client());
    };
    return backend;
}

CreatedModel CreateRunModel(PersistentModelsHolder& holder, IGameStatesSwitcher& controller) {
    // A list of the models present at this moment: one created by a later step is not found here.
    const std::vector<IModel*> models = holder.EnumerateModels();
    auto* pellumo = FindModel<PellumoModel>(models);
    auto* settings = FindModel<SettingsModel>(models);
    auto* connection = FindModel<InternetConnectionModel>(models);
    CloudSaveRunModel::Collaborators c;
    c.uiModel = FindUiFacade(models);
    c.gameStatesController = &controller;
    c.store = FindModel<IStoreProductEvents>(models);
    c.analytics = FindModel<CloudAnalyticsModel>(models);
    c.logger = FindModel<Korvane::Ormavel::Logger::ILogger>(models);
    c.settings = SettingsOf(settings);
    // Left unset without a connection model, as the two callbacks below are without their model,
    // so the run model has to check before calling them.
    if (connection != nullptr) c.hasConnection = [connection] { return connection->HasConnectionAsync(); };
    if (pellumo != nullptr) {
        c.appVersion = [pellumo] { return pellumo->GetAppVersion(); };
        c.setNoAdsPurchased = [pellumo](bool purchased) {
            if (purchased) {
                pellumo->SetNoAdsPurchased();
            } else {
                pellumo->SetNoAdsNotPurchased();
            }
        };
    }
    // Evaluated at each call, so remote settings that arrive after this step still count. Without
    // a settings model, remote settings or their general section, the limit is 3.
    c.maxWarningShows = [settings] {
        const GeneralRemoteSettings* general =
            settings != nullptr && settings->HasRemote() ? settings->Remote().General() : nullptr;
        return general != nullptr ? general->NoOfTimesToShowCloudWarning() : 3;
    };
    // Has to be filled in before the collaborators are moved into the model below.
    c.backend = BackendOf(FindModel<Social>(models));
    return CreatedModel::Own(std::make_unique<CloudSaveRunModel>(SavingModel::Instance(), std::move(c), &TokenStore()));
}

}  // namespace

// The run model's step has to run before the periodic upload's, which looks for that model among
// those already made.
void RegisterCloudSaveModelSteps() {
    RegisterPersistentModelStep(PersistentModelStep::Routine("CloudAnalyticsModel", [](PersistentModelsHolder& holder,
                                                                                       IGameStatesSwitcher&) {
        const std::vector<IModel*> models = holder.EnumerateModels();
        return CreatedModel::Own(std::make_unique<CloudAnalyticsModel>(FindModel<IAnalyticsEventSink>(models),
                                                                       FindModel<ISessionUserIdSource>(models)));
    }));
    RegisterPersistentModelStep(PersistentModelStep::Routine("CloudSaveRunModel", CreateRunModel));
    RegisterPersistentModelStep(PersistentModelStep::Routine("CloudSaveAutoUploadModel", [](PersistentModelsHolder& holder,
                                                                                            IGameStatesSwitcher&) {
        const std::vector<IModel*> models = holder.EnumerateModels();
        auto* runModel = FindModel<CloudSaveRunModel>(models);
        const CloudSaveSettings* settings = SettingsOf(FindModel<SettingsModel>(models));
        // Without cloud-save settings the interval is 300 seconds, so the first automatic upload
        // comes five minutes after the model is made.
        const float interval = settings != nullptr ? settings->CloudSaveUploadInterval() : 300.0f;
        return CreatedModel::Own(std::make_unique<CloudSaveAutoUploadModel>(
            runModel != nullptr ? runModel->GetCloudSaveService() : nullptr, FindModel<IStoreProductEvents>(models),
            interval));
    }));
    // Belongs to the gameplay rows, not the persistent steps, so its collaborators come from the
    // state's providers. Either may be null: without a goal model nothing is subscribed, and
    // without a service a goal change starts no upload.
    RegisterGameplayModelRow("ExpeditionCloudUploadModel", [](GameplayRowsState& state) {
        auto* runModel = state.FindProvider<CloudSaveRunModel>();
        return GameplayModelRow::Made::Of(std::make_unique<ExpeditionCloudUploadModel>(
            state.FindProvider<Gameplay::Expeditions::IExpeditionGoalChanges>(),
            runModel != nullptr ? runModel->GetCloudSaveService() : nullptr));
    });
}

}  // namespace Tundralis::CloudSave
