/*
 * Brings up the persistent models by running the step list as a coroutine, one step at a time, and
 * answers lookups on them. Each created model is appended to _models and indexed by its type
 * before its loading starts, so later factories and the data migration can find it. ReadFields
 * and, where a custom list is wanted, SetSteps come before InitAsync, which uses their results. An
 * entry also keeps the ids of the subscriptions made for a routine model; they are dropped when
 * the event fires or at teardown.
 */
#include "spine/root/PersistentModelsHolder.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/BraskLogger.h"
#include "framework/IDisposable.h"
#include "framework/TypeExtensions.h"
#include "framework/pools/SimplePool.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"
#include "spine/models/IModel.h"
#include "spine/root/DataMigration.h"
#include "spine/root/IGameStatesSwitcher.h"
#include "spine/saving/SavingModel.h"
#include "spine/settings/LocalSettingsCollection.h"

namespace Tundralis {

PersistentModelsHolder::PersistentModelsHolder() = default;

PersistentModelsHolder::~PersistentModelsHolder() {
    // The handlers capture this, so any subscription still pending must go before the holder does.
    // An id of 0 means there is none.
    for (Entry& entry : _models) {
        if (entry.loadedId != 0) entry.model->UnsubscribeLoaded(entry.loadedId);
        if (entry.dataLoadedId != 0) entry.model->UnsubscribeDataLoaded(entry.dataLoadedId);
    }
    if (_localSettingsHandle.IsValid()) _localSettingsHandle.Release();
}

void PersistentModelsHolder::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_flyingResourceViewsPool", _flyingResourceViewsPool);
    const std::string settingsKey = fields.String("_localSettings");
    // An empty key is accepted and leaves the settings unloaded.
    if (settingsKey.empty()) return;
    Engine::AssetCatalogue* catalogue = Engine::AssetCatalogue::TryCurrent();
    // The next line dereferences the catalogue, so it relies on Fail not returning.
    if (catalogue == nullptr) fields.Fail("_localSettings", "no asset catalogue to load '" + settingsKey + "' from");
    _localSettingsHandle = catalogue->LoadAsset<LocalSettingsCollection>(settingsKey);
    _localSettings = _localSettingsHandle.ResultAs<LocalSettingsCollection>();
    if (_localSettings == nullptr)
        fields.Fail("_localSettings", "asset '" + settingsKey + "' is no local settings collection");
}

void PersistentModelsHolder::SetSteps(std::vector<PersistentModelStep> steps) {
    _steps = std::move(steps);
    // Kept apart from the list itself, so that an empty list set on purpose is not replaced by the
    // default one.
    _stepsSet = true;
}

// ---- start-up -------------------------------------------------------------------

Engine::Routine PersistentModelsHolder::InitAsync(IGameStatesSwitcher* gameStatesController) {
    // The list, the index and the providers are reset together: _index holds positions in _models,
    // and _providers answers from the same list.
    _models.clear();
    _models.reserve(TotalModelsCount);
    _index.clear();
    _index.reserve(TotalModelsCount);
    _providers.Clear();
    _isLoaded = false;
    SavingModel::Instance().InjectDependencies(*gameStatesController);
    co_yield nullptr;

    // Decided after the yield, so a SetSteps call or a registration made up to this point still
    // counts.
    if (!_stepsSet) _steps = DefaultPersistentModelSteps();
    for (size_t i = 0; i < _steps.size(); ++i) {
        // Refers into _steps across the yields below, so the list must not be replaced while the
        // start-up runs.
        const PersistentModelStep& step = _steps[i];
        switch (step.kind) {
            case PersistentModelStep::Kind::Sync: {
                Entry* entry = Register(step.create(*this, *gameStatesController));
                // The factory made no model: the step is skipped, and the count check in Finish
                // shows the shortfall.
                if (entry == nullptr) break;
                IModel& model = *entry->model;
                model.LoadSync();
                // Raised directly, because a sync model gets no loaded subscription that would do
                // it.
                ModelLoaded.Raise(model);
                break;
            }
            case PersistentModelStep::Kind::Routine: {
                Entry* entry = Register(step.create(*this, *gameStatesController));
                if (entry == nullptr) break;
                IModel* model = entry->model;
                // Both subscriptions are made before Load is called, so that an event raised early
                // in the loading is not missed.
                entry->loadedId = model->SubscribeLoaded([this](IModel& loaded) { OnModelLoaded(loaded); });
                entry->dataLoadedId = model->SubscribeDataLoaded(
                    [this](IModel& loaded, ModelDataBase& data) { OnModelDataLoaded(loaded, data); });
                co_yield model->Load();
                break;
            }
            case PersistentModelStep::Kind::Wait: {
                // There is no time limit: the wait ends when ready answers true or throws a
                // std::exception, and in both cases the start-up goes on with the next step.
                while (true) {
                    bool ready = false;
                    std::string failure;
                    try {
                        ready = step.ready(*this);
                    } catch (const std::exception& error) {
                        failure = error.what();
                        // The text also serves as the sign that something was thrown; left empty,
                        // it would let the polling carry on.
                        if (failure.empty()) failure = "unknown error";
                    }
                    if (!failure.empty()) {
                        Engine::Log::Error(step.failurePrefix + failure);
                        break;
                    }
                    if (ready) break;
                    co_yield nullptr;
                }
                break;
            }
        }
    }
    Finish();
}

PersistentModelsHolder::Entry* PersistentModelsHolder::Register(CreatedModel created) {
    if (created.model == nullptr) return nullptr;
    // Throws before anything is stored, so the index and the list stay in step.
    if (_index.count(created.type) != 0)
        throw std::logic_error("PersistentModelsHolder: a model is already registered under " +
                               Brask::TypeExtensions::GetFullName(created.type));
    // The size before the push is the position the new entry will get: 0 for the first model.
    _index.emplace(created.type, _models.size());
    _models.push_back(Entry{created.type, created.model, std::move(created.owned)});
    // Valid only until _models grows or is cleared, so callers use it at once and do not keep it.
    return &_models.back();
}

PersistentModelsHolder::Entry* PersistentModelsHolder::Find(const IModel& model) {
    for (Entry& entry : _models)
        if (entry.model == &model) return &entry;
    return nullptr;
}

void PersistentModelsHolder::OnModelLoaded(IModel& model) {
    // The entry is looked up again rather than captured, since the vector may have moved it. The
    // exchange leaves 0 behind, so the destructor does not unsubscribe a second time.
    if (Entry* entry = Find(model); entry != nullptr && entry->loadedId != 0)
        model.UnsubscribeLoaded(std::exchange(entry->loadedId, 0));
    ModelLoaded.Raise(model);
}

void PersistentModelsHolder::OnModelDataLoaded(IModel& model, ModelDataBase& data) {
    if (Entry* entry = Find(model); entry != nullptr && entry->dataLoadedId != 0)
        model.UnsubscribeDataLoaded(std::exchange(entry->dataLoadedId, 0));
    DataMigration::MigrateIfRequired(*this, data);
}

void PersistentModelsHolder::Finish() {
    _isLoaded = true;
    if (_models.size() != static_cast<size_t>(TotalModelsCount)) {
        // The number printed is how many models were registered, not the expected
        // TotalModelsCount.
        Brask::BraskLogger::LogError(
            std::string("PersistentModelsHolder.GetTotalModelsCount() method returns wrong number of models:") +
            "must be " + std::to_string(_models.size()));
    }
}

// ---- lookups ---------------------------------------------------------------------

IModel* PersistentModelsHolder::GetModelByType(std::type_index type, bool nullExpected) {
    // Matches the exact type a model was registered under, so asking for one of its base classes
    // finds nothing here.
    auto it = _index.find(type);
    if (it != _index.end()) return _models[it->second].model;
    // The flag only silences the log; the answer is null either way.
    if (!nullExpected)
        Brask::BraskLogger::LogError("PersistentModelsHolder.GetModel() error: model " +
                                     Brask::TypeExtensions::GetFullName(type) + " not found");
    return nullptr;
}

bool PersistentModelsHolder::HasModelOfType(std::type_index type) const { return _index.count(type) != 0; }

void* PersistentModelsHolder::FindImplementer(const ProviderQuery& query) const {
    return _providers.Find(query, _models, [](const Entry& entry) { return entry.model; });
}

std::vector<IModel*> PersistentModelsHolder::EnumerateModels() const {
    std::vector<IModel*> models;
    models.reserve(_models.size());
    for (const Entry& entry : _models) models.push_back(entry.model);
    return models;
}

// Full once the start-up has run, even when the count check found models
// missing (it logs them): a missing model must not hold the loading screen.
float PersistentModelsHolder::GetProgress() const {
    if (_isLoaded) return 1.0f;
    // Counts registered models, not loaded ones: with a total of 40, the tenth model gives 0.25
    // while it is still loading.
    return static_cast<float>(_models.size()) / static_cast<float>(TotalModelsCount);
}

Engine::SubscriptionId PersistentModelsHolder::SubscribeModelLoaded(ModelLoadedHandler handler) {
    return ModelLoaded.Subscribe(std::move(handler));
}

bool PersistentModelsHolder::UnsubscribeModelLoaded(Engine::SubscriptionId id) { return ModelLoaded.Unsubscribe(id); }

void PersistentModelsHolder::OnDestroy() {
    for (Entry& entry : _models) {
        if (entry.dataLoadedId != 0) entry.model->UnsubscribeDataLoaded(std::exchange(entry.dataLoadedId, 0));
        // Models are disposed in creation order, and those that are not IDisposable are passed
        // over.
        if (auto* disposable = dynamic_cast<Brask::IDisposable*>(entry.model)) {
            // Caught for each model separately, so one failing Dispose does not keep the models
            // after it from being disposed.
            try {
                disposable->Dispose();
            } catch (const std::exception& error) {
                Engine::Log::Error(std::string("Persistent model dispose failed: ") + error.what(), this);
            }
        }
    }
}

}  // namespace Tundralis
