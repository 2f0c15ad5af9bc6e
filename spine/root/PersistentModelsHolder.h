#pragma once

#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/async/Routine.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/models/ProviderCache.h"
#include "spine/root/IPersistentModelsHolder.h"
#include "spine/root/PersistentModelStep.h"

namespace Brask {
class SimplePool;
}

namespace Tundralis {

class IGameStatesSwitcher;
class LocalSettingsCollection;
class ModelDataBase;

// The component of the persistent scene that creates the models living for
// the whole run, loads them one after another in a fixed order, registers
// each under its class and answers lookups for them.
class PersistentModelsHolder : public Engine::Component, public IPersistentModelsHolder {
public:
    ENGINE_CLASS(PersistentModelsHolder, Component)
    static constexpr int TotalModelsCount = 41;

    PersistentModelsHolder();
    ~PersistentModelsHolder() override;

    Engine::Event<IModel&> ModelLoaded;

    // The start-up; started once by the root. The controller outlives it
    // (the root stops it when it goes).
    Engine::Routine InitAsync(IGameStatesSwitcher* gameStatesController);

    // IModelsHolder. A missing type logs "PersistentModelsHolder.GetModel()
    // error: model <type> not found" through the framework logger unless nullExpected.
    IModel* GetModelByType(std::type_index type, bool nullExpected) override;
    bool HasModelOfType(std::type_index type) const override;
    std::vector<IModel*> EnumerateModels() const override;
    void* FindImplementer(const ProviderQuery& query) const override;
    // Registered models / 41 (a model counts from its registration).
    float GetProgress() const override;
    int GetTotalModelsCount() const { return TotalModelsCount; }

    // IPersistentModelsHolder
    Engine::SubscriptionId SubscribeModelLoaded(ModelLoadedHandler handler) override;
    bool UnsubscribeModelLoaded(Engine::SubscriptionId id) override;
    bool IsLoaded() const override { return _isLoaded; }

    size_t RegisteredCount() const { return _models.size(); }

    // Scene data (or tests), set before InitAsync.
    LocalSettingsCollection* GetLocalSettings() const { return _localSettings; }
    void SetLocalSettings(LocalSettingsCollection* settings) { _localSettings = settings; }
    Brask::SimplePool* GetFlyingResourceViewsPool() const { return _flyingResourceViewsPool.Get(); }
    // The start-up steps; the game's by default.
    void SetSteps(std::vector<PersistentModelStep> steps);

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void OnDestroy() override;

private:
    struct Entry {
        std::type_index type;
        IModel* model;
        std::unique_ptr<IModel> owned;
        Engine::SubscriptionId loadedId = 0;
        Engine::SubscriptionId dataLoadedId = 0;
    };

    Entry* Register(CreatedModel created);
    void OnModelLoaded(IModel& model);
    void OnModelDataLoaded(IModel& model, ModelDataBase& data);
    void Finish();
    Entry* Find(const IModel& model);

    LocalSettingsCollection* _localSettings = nullptr;
    Engine::AssetHandle _localSettingsHandle;
    Engine::Ref<Brask::SimplePool> _flyingResourceViewsPool;
    std::vector<Entry> _models;
    std::unordered_map<std::type_index, size_t> _index;
    // The answers to FindImplementer; cleared when _models loses any.
    mutable ProviderCache _providers;
    bool _isLoaded = false;
    bool _stepsSet = false;
    std::vector<PersistentModelStep> _steps;
};

}  // namespace Tundralis
