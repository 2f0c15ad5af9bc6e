/*
 * Runs a model's load sequence in two forms: Load waits across frames, while LoadSync must finish
 * within the call or gives up with an error. Both read the data object from SaveableData, raise
 * DataLoaded, run the hooks in the same order and end in FinishLoading.
 */
#include "spine/models/ModelBase.h"

#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "framework/TypeExtensions.h"
#include "platform/core/Log.h"
#include "spine/models/ModelDataBase.h"

namespace Tundralis {

namespace {
constexpr Scene NoRequiredScene = static_cast<Scene>(-1);

// Typeid on a polymorphic reference gives the derived type, so the log names the actual model.
std::string TypeName(const ModelBase& model) {
    return Brask::TypeExtensions::GetFullName(std::type_index(typeid(model)));
}
}  // namespace

ModelBase::ModelBase() : _requiredScene(NoRequiredScene) {}

ModelBase::ModelBase(Scene requiredScene) : _requiredScene(requiredScene) {}

Engine::SubscriptionId ModelBase::SubscribeLoaded(LoadedHandler handler) {
    return Loaded.Subscribe(std::move(handler));
}

bool ModelBase::UnsubscribeLoaded(Engine::SubscriptionId id) { return Loaded.Unsubscribe(id); }

Engine::SubscriptionId ModelBase::SubscribeDataLoaded(DataLoadedHandler handler) {
    return DataLoaded.Subscribe(std::move(handler));
}

bool ModelBase::UnsubscribeDataLoaded(Engine::SubscriptionId id) { return DataLoaded.Unsubscribe(id); }

ModelDataBase& ModelBase::SaveableData() { return ModelDataBase::Empty(); }

void ModelBase::SetSaveProgress(bool save) { SaveableData().SetSaveProgress(save); }

Engine::Routine ModelBase::PrepareModelAsync() { co_yield nullptr; }

Engine::Routine ModelBase::Load() {
    ModelDataBase& data = SaveableData();
    // Cleared first so that the wait below ends on this load's delivery and not on a flag left
    // from an earlier one.
    data.SetIsLoaded(false);
    if (HasAsyncPreparation()) co_yield PrepareModelAsync();
    if (!data.DisableAsyncDataLoading()) {
        data.Load();
        // The coordinator delivers within the call; one that is not ready
        // delivers nothing and the model keeps waiting.
        while (!data.IsLoaded()) co_yield nullptr;
    }
    // Raised before OnDataLoaded, so a handler that migrates the data does so before the model
    // uses it.
    DataLoaded.Raise(*this, data);
    OnDataLoaded();
    LoadAssets();
    while (!AreAssetsLoaded()) co_yield nullptr;
    FinishLoading();
}

void ModelBase::LoadSync() {
    ModelDataBase& data = SaveableData();
    data.SetIsLoaded(false);
    if (!data.DisableAsyncDataLoading()) {
        data.Load();
        if (!data.IsLoaded()) {
            // Waiting would hang the caller: the model stays unloaded.
            Engine::Log::Error("LoadSync: the data of " + TypeName(*this) + " was not delivered within the call");
            // Leaves before DataLoaded, so neither the handlers nor the model's hooks see data
            // that was not delivered.
            return;
        }
    }
    DataLoaded.Raise(*this, data);
    OnDataLoaded();
    LoadAssets();
    if (!AreAssetsLoaded()) {
        Engine::Log::Error("LoadSync: the assets of " + TypeName(*this) + " were not ready within the call");
        // DataLoaded and OnDataLoaded have already run here, but Loaded is not raised.
        return;
    }
    FinishLoading();
}

void ModelBase::FinishLoading() {
    // Set before the hook and the event, so code run from either one already finds IsLoaded true.
    _isLoaded = true;
    OnEverythingLoaded();
    Loaded.Raise(*this);
}

}  // namespace Tundralis
