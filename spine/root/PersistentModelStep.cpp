/*
 * Assembles the ordered list of steps that brings up the persistent models. A fixed table of names
 * gives the order, and the spine's own steps, the steps registered by other libraries and the
 * waits are merged into it on each request. Registrations sit in static maps that are read when
 * the list is built, so they must be made before the start-up asks for it. The holder then runs
 * the steps one after another, and each factory looks for its collaborators among the models that
 * earlier steps have put there.
 */
#include "spine/root/PersistentModelStep.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "spine/connection/PlayTimeModel.h"
#include "spine/loading/GameLoadingModel.h"
#include "spine/loading/ISupportPageOpener.h"
#include "spine/migration/GameUpdateModel.h"
#include "spine/migration/IAppVersionProvider.h"
#include "spine/models/FindModel.h"
#include "spine/progress/GlobalProgressModel.h"
#include "spine/progress/IGameEndWindowPresenter.h"
#include "spine/root/IExpeditionsInitialData.h"
#include "spine/root/IGameStatesSwitcher.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/saving/SavingModel.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/switching/ISceneLoadingWindowPresenter.h"
#include "spine/switching/SceneSwitchingModel.h"
#include "spine/time/TimeModel.h"

namespace Tundralis {

namespace {

// The fixed order of the persistent models.
constexpr const char* FixedOrder[] = {
    "SavingModel",          "UIModel",
    "ScenesModel",          "CamerasModel",
    "SettingsModel",        "SceneSwitchingModel",
    "GlobalProgressModel",  "TimeModel",
    "PellumoModel",         "PellumoLogModel",
    "PellumoSocialModel",   "PellumoSupportModel",
    "GameLoadingModel",     "InternetConnectionModel",
    "GameUpdateModel",      "StatisticsModel",
    "InventoryModel",       "ItemsCleanUpModel",
    "FlyingResourcesModel", "FlyingResourcesFacadeModel",
    "RenewableItemsModel",  "StatsReportModel",
    "AudioModel",           "HapticModel",
    "UnitModel",            "GraphicsQualityModel",
    "StoreModel",           "ExpeditionsControllerModel",
    "ExpeditionsCargoModel", "DailyMissionsModel",
    "PerksModel",           "BattlePassModel",
    "WeaponTraderInfoModel", "BaseLevelUpgradesInfoModel",
    "ScavengesModel",       "ScavengePassModel",
    "PlayTimeModel",        "CloudAnalyticsModel",
    "CloudSaveRunModel",    "CloudSaveAutoUploadModel",
    "SocketControlModel",
};

// A collaborator that a model of a subsystem not built yet provides (the UI
// facade, the SDK's models): the first persistent model implementing it.
template <typename I>
I* Provider(PersistentModelsHolder& holder) {
    // The search happens when the step runs, so only models of earlier steps can answer; the
    // factories treat null as a missing collaborator.
    return FindModel<I>(holder);
}

}  // namespace

PersistentModelStep PersistentModelStep::Sync(std::string name, decltype(create) create) {
    PersistentModelStep step;
    step.kind = Kind::Sync;
    step.name = std::move(name);
    step.create = std::move(create);
    return step;
}

// Goes through Sync because both kinds fill the same fields; only the kind, set afterwards,
// differs.
PersistentModelStep PersistentModelStep::Routine(std::string name, decltype(create) create) {
    PersistentModelStep step = Sync(std::move(name), std::move(create));
    step.kind = Kind::Routine;
    return step;
}

// Leaves create empty, so the holder must branch on the kind before calling it: an empty
// std::function throws when called.
PersistentModelStep PersistentModelStep::Wait(std::string name, decltype(ready) ready, std::string failurePrefix) {
    PersistentModelStep step;
    step.kind = Kind::Wait;
    step.name = std::move(name);
    step.ready = std::move(ready);
    step.failurePrefix = std::move(failurePrefix);
    return step;
}

namespace {

// The steps registered by libraries above the spine, by model class.
std::unordered_map<std::string, PersistentModelStep>& RegisteredSteps() {
    // Lasts for the whole run of the program, so a registration serves each later start-up until
    // it is erased or replaced.
    static std::unordered_map<std::string, PersistentModelStep> steps;
    return steps;
}

// Waits tied to a model, by the model's class.
std::unordered_map<std::string, PersistentModelStep>& RegisteredWaits() {
    // The key is the model the wait follows, not the wait's own name, so a model has at most one
    // registered wait.
    static std::unordered_map<std::string, PersistentModelStep> waits;
    return waits;
}

// The spine's own waits after models of libraries above it.
const PersistentModelStep* SpineWaitAfter(const std::string& model) {
    // Static because the caller receives a pointer to it.
    static const PersistentModelStep expeditions = PersistentModelStep::Wait(
        "ExpeditionsInitialData",
        [](PersistentModelsHolder& holder) {
            auto* data = Provider<Gameplay::Expeditions::IExpeditionsInitialData>(holder);
            // Without an implementer there is nothing to wait for, so the step is ready at once
            // instead of holding up the start-up.
            return data == nullptr || data->IsInitialDataReady();
        },
        "Expedition data loading failed: ");
    return model == "ExpeditionsControllerModel" ? &expeditions : nullptr;
}

// Comparing a std::string with a const char* compares the characters, not the addresses, so names
// built at run time match too.
bool InFixedOrder(const std::string& name) {
    return std::any_of(std::begin(FixedOrder), std::end(FixedOrder),
                       [&name](const char* entry) { return name == entry; });
}

// The spine's own models. A model whose collaborators are missing is not
// created: the count check at the end reports it.
std::vector<PersistentModelStep> SpineSteps() {
    using Holder = PersistentModelsHolder;
    using Controller = IGameStatesSwitcher;
    // The numbers beside the steps are their places in FixedOrder, counted from one. The steps
    // must be pushed in that order, because DefaultPersistentModelSteps only ever looks at the
    // next unused one: a step out of place would never match and would block those after it.
    std::vector<PersistentModelStep> steps;

    // 1
    steps.push_back(PersistentModelStep::Sync("SavingModel", [](Holder&, Controller&) {
        // Borrowed, because the singleton must not be deleted by the holder.
        return CreatedModel::Borrow(SavingModel::Instance());
    }));
    // 2 UIModel and 4 CamerasModel: not built yet.
    // 3
    steps.push_back(PersistentModelStep::Sync("ScenesModel", [](Holder& holder, Controller&) {
        LocalSettingsCollection* settings = holder.GetLocalSettings();
        // Missing settings do not stop this model: it is created with a null pointer, unlike
        // SettingsModel below, which needs the collection itself.
        return CreatedModel::Own(std::make_unique<ScenesModel>(settings != nullptr ? settings->Scenes() : nullptr));
    }));
    // 5
    steps.push_back(PersistentModelStep::Routine("SettingsModel", [](Holder& holder, Controller&) {
        LocalSettingsCollection* settings = holder.GetLocalSettings();
        // An empty CreatedModel carries a null model, which the holder's Register turns into a
        // skipped step.
        if (settings == nullptr) return CreatedModel();
        return CreatedModel::Own(std::make_unique<SettingsModel>(*settings));
    }));
    // 6
    steps.push_back(PersistentModelStep::Sync("SceneSwitchingModel", [](Holder& holder, Controller& controller) {
        auto* ui = Provider<ISceneLoadingWindowPresenter>(holder);
        auto* scenes = holder.Get<ScenesModel>(true);
        auto* settings = holder.Get<SettingsModel>(true);
        // ScenesModel and SettingsModel come from steps 3 and 5, so they can already be found
        // here. A gap spreads: without this model GlobalProgressModel is not created, and without
        // that one GameLoadingModel is not either.
        if (ui == nullptr || scenes == nullptr || settings == nullptr) return CreatedModel();
        return CreatedModel::Own(std::make_unique<SceneSwitchingModel>(controller, *ui, *scenes, *settings));
    }));
    // 7
    steps.push_back(PersistentModelStep::Routine("GlobalProgressModel", [](Holder& holder, Controller& controller) {
        LocalSettingsCollection* settings = holder.GetLocalSettings();
        auto* switching = holder.Get<SceneSwitchingModel>(true);
        auto* ui = Provider<IGameEndWindowPresenter>(holder);
        if (settings == nullptr || switching == nullptr || ui == nullptr) return CreatedModel();
        return CreatedModel::Own(std::make_unique<GlobalProgressModel>(controller, *settings, *switching, *ui));
    }));
    // 8
    steps.push_back(PersistentModelStep::Sync("TimeModel", [](Holder&, Controller&) {
        return CreatedModel::Own(std::make_unique<TimeModel>());
    }));
    // 9 to 12, the SDK's models: not built yet.
    // 13
    steps.push_back(PersistentModelStep::Routine("GameLoadingModel", [](Holder& holder, Controller& controller) {
        auto* scenes = holder.Get<ScenesModel>(true);
        auto* progress = holder.Get<GlobalProgressModel>(true);
        auto* support = Provider<ISupportPageOpener>(holder);
        if (scenes == nullptr || progress == nullptr || support == nullptr) return CreatedModel();
        return CreatedModel::Own(
            std::make_unique<GameLoadingModel>(*scenes, *progress, *support, controller, holder));
    }));
    // 14 InternetConnectionModel: the SDK registers it, over its server time.
    // 15
    steps.push_back(PersistentModelStep::Sync("GameUpdateModel", [](Holder& holder, Controller&) {
        auto* version = Provider<IAppVersionProvider>(holder);
        if (version == nullptr) return CreatedModel();
        // Only the version provider is required; the progress model goes in as a pointer that may
        // be null.
        return CreatedModel::Own(std::make_unique<GameUpdateModel>(*version, holder.Get<GlobalProgressModel>(true)));
    }));
    // 16 to 36: not built yet; the wait after 28 joins when the expeditions controller is registered.
    // 37
    steps.push_back(PersistentModelStep::Routine("PlayTimeModel", [](Holder&, Controller&) {
        return CreatedModel::Own(std::make_unique<PlayTimeModel>());
    }));
    // 38 to 41: not built yet.
    return steps;
}

}  // namespace

void RegisterPersistentModelStep(PersistentModelStep step) {
    // A name outside the table would never be met by the walk in DefaultPersistentModelSteps and
    // its step would silently not run, so it is refused at registration.
    if (step.kind == PersistentModelStep::Kind::Wait || !InFixedOrder(step.name))
        throw std::invalid_argument("RegisterPersistentModelStep: '" + step.name +
                                    "' is no model of the fixed persistent order");
    // The list is built here just for its names; that makes the factories but no model. A
    // registered step under one of these names would be ignored, since the merge takes the spine's
    // step first.
    for (const PersistentModelStep& own : SpineSteps())
        if (own.name == step.name)
            throw std::invalid_argument("RegisterPersistentModelStep: '" + step.name + "' is the spine's own model");
    // The key is copied first because the step that holds the name is moved from in the next call.
    std::string name = step.name;
    RegisteredSteps().insert_or_assign(std::move(name), std::move(step));
}

// Erasing a name that was never registered does nothing.
void UnregisterPersistentModelStep(const std::string& name) { RegisteredSteps().erase(name); }

void RegisterPersistentModelWait(const std::string& model, PersistentModelStep wait) {
    if (wait.kind != PersistentModelStep::Kind::Wait || !InFixedOrder(model))
        throw std::invalid_argument("RegisterPersistentModelWait: '" + model + "' takes no wait '" + wait.name + "'");
    // Stored whether or not the model has a step yet, so the step and its wait can be registered
    // in either order.
    RegisteredWaits().insert_or_assign(model, std::move(wait));
}

void UnregisterPersistentModelWait(const std::string& model) { RegisteredWaits().erase(model); }

std::vector<PersistentModelStep> DefaultPersistentModelSteps() {
    std::vector<PersistentModelStep> own = SpineSteps();
    std::vector<PersistentModelStep> steps;
    steps.reserve(own.size() + RegisteredSteps().size());
    // Index of the first spine step not yet placed. SavingModel takes own[0] and moves it to 1;
    // UIModel does not match own[1], which is ScenesModel, so it is looked up among the registered
    // steps; ScenesModel then takes own[1].
    size_t next = 0;
    // Walk the fixed order, taking the spine's step or a registered one for
    // each model; the spine's waits stay right after the model before them.
    for (const char* name : FixedOrder) {
        if (next < own.size() && own[next].name == name) {
            steps.push_back(own[next++]);
            while (next < own.size() && own[next].kind == PersistentModelStep::Kind::Wait)
                steps.push_back(own[next++]);
            continue;
        }
        auto it = RegisteredSteps().find(name);
        // A model that is neither built by the spine nor registered drops out here, together with
        // any wait tied to it.
        if (it == RegisteredSteps().end()) continue;
        // Copied, so the registration is still there for the next start-up.
        steps.push_back(it->second);
        // A registered wait takes the place of the spine's own wait for that model; the two are
        // not both added.
        if (auto wait = RegisteredWaits().find(name); wait != RegisteredWaits().end()) steps.push_back(wait->second);
        else if (const PersistentModelStep* own = SpineWaitAfter(name)) steps.push_back(*own);
    }
    return steps;
}

// Judges by the step list alone and runs no factory, so a model whose factory would return nothing
// for lack of a collaborator is not reported here.
std::vector<std::string> MissingPersistentModels() {
    const std::vector<PersistentModelStep> steps = DefaultPersistentModelSteps();
    std::vector<std::string> missing;
    for (const char* name : FixedOrder) {
        // Waits are passed over because their names, such as ExpeditionsInitialData, are labels
        // and stand for no model.
        const bool present = std::any_of(steps.begin(), steps.end(), [name](const PersistentModelStep& step) {
            return step.kind != PersistentModelStep::Kind::Wait && step.name == name;
        });
        if (!present) missing.push_back(name);
    }
    return missing;
}

}  // namespace Tundralis
