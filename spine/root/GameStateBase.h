#pragma once

#include <cstddef>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/IDisposable.h"
#include "framework/save/DataByGroups.h"
#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "platform/core/Event.h"
#include "spine/models/IGameState.h"
#include "spine/models/IModel.h"
#include "spine/models/IModelsHolder.h"
#include "spine/models/ProviderCache.h"
#include "spine/root/GameStateType.h"
#include "spine/scenes/Scene.h"

namespace Tundralis {

class IPersistentModelsHolder;
class IUpdateListener;
class ILateUpdateListener;
class IOnApplicationFocusListener;
class IOnBeforeApplicationFocusListener;
class IOnApplicationPauseListener;
class IOnBeforeApplicationPauseListener;
class IOnApplicationQuitListener;
class IOnBeforeApplicationQuitListener;
class ModelBase;
class ModelDataBase;

// The base of every game state. A state owns the models of its play mode by
// type and falls back to the persistent holder for every other type. Enabled,
// it creates and loads its models in a routine on the game's routine host and
// then drives its listeners (its own models and the persistent ones) each
// frame; disabled, it saves all and disposes its models at the start of its
// next per-frame update, so the save-all of the switch still sees them.
class GameStateBase : public IModelsHolder, public IGameState, public Brask::IDisposable {
public:
    explicit GameStateBase(IPersistentModelsHolder& persistentModelsHolder);
    ~GameStateBase() override;
    GameStateBase(const GameStateBase&) = delete;
    GameStateBase& operator=(const GameStateBase&) = delete;

    // Raised once per enabling, when every model is loaded.
    Engine::Event<> Loaded;

    // True from the end of model loading until the next dispose.
    bool IsLoaded() const { return _isLoaded; }
    // True between Enable and Disable.
    bool IsEnabled() const { return _isEnabled; }

    // IModelsHolder: own models first, then the persistent holder.
    IModel* GetModelByType(std::type_index type, bool nullExpected) override;
    bool HasModelOfType(std::type_index type) const override;
    // The own models, then the persistent holder's.
    std::vector<IModel*> EnumerateModels() const override;
    // Own models first, then the persistent holder's, each from its cache.
    void* FindImplementer(const ProviderQuery& query) const override;
    // The same among the own models only.
    void* FindOwnImplementer(const ProviderQuery& query) const;
    // 1 when the state has no models, else registered own models / total.
    float GetProgress() const override;

    // Called only by the root's switch.
    void Enable();
    void Disable();
    // Stops the model-loading routine, if any; the flags stay as they are.
    void StopLoading();
    // Stops loading, disposes the own models, empties every set. Derived
    // states that override it call the base first. A second call is harmless.
    void Dispose() override;

    // Whether a frame's Update has anything to do: the state is enabled, or
    // the disposal of its models or the release of disposed ones waits for it.
    bool NeedsUpdate() const { return _isEnabled || _needToDispose || !_disposedModels.empty(); }
    // Driven by the root each frame: Update while NeedsUpdate(), LateUpdate
    // while enabled (an override does its own work only while enabled).
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnApplicationPause(bool pause);
    virtual void OnApplicationFocus(bool focus);
    virtual void OnApplicationQuit();

    virtual GameStateType GetStateType() const = 0;
    // The number of models CreateModelsAsync registers.
    virtual int GetTotalModelsCount() const = 0;
    // The scene the state plays in; None unless overridden.
    virtual Scene GetRequiredScene() const { return Scene::None; }

    // A new snapshot of every saveable model (own and persistent).
    Brask::DataByGroups GetDataUpdates() override;
    bool CollectSaveables(std::vector<Brask::ISaveableDataSource*>& sources) override;

    // The own models in registration order.
    std::vector<IModel*> Models() const;
    // Own and persistent models with saved data, in registration order.
    const std::vector<ModelBase*>& SaveableModels() const { return _saveableModels; }
    bool IsDisposePending() const { return _needToDispose; }
    bool IsLoadingRoutineRunning() const { return _loadingRoutine.IsRunning(); }

protected:
    // Creates the state's models in a fixed order, yielding LoadModel for
    // each so that every model has loaded before the next is created.
    virtual Engine::Routine CreateModelsAsync() = 0;
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnModelsLoaded() {}

    // Registers the model under `modelType` (the type Get finds it by),
    // takes ownership, listens to its load and returns its loading routine.
    Engine::Routine LoadModel(std::type_index modelType, std::unique_ptr<IModel> model);
    // The same, registered under T.
    template <typename T>
    Engine::Routine LoadModel(std::unique_ptr<T> model) {
        return LoadModel(std::type_index(typeid(T)), std::unique_ptr<IModel>(std::move(model)));
    }

    IPersistentModelsHolder& PersistentModels() const { return _persistentModelsHolder; }

private:
    struct OwnModel {
        std::type_index type;
        std::unique_ptr<IModel> model;
        Engine::SubscriptionId loadedId = 0;
        Engine::SubscriptionId dataLoadedId = 0;
    };
    // Read in place each frame: what the walk reads first, and the listener's
    // loaded state found once, so its check needs no virtual base look-up.
    struct UpdateEntry {
        IUpdateListener* listener;
        const ILoadedState* loaded;
        IModel* model;  // the model it is, for the scene revision
        bool notPausable;
        bool own;
    };
    struct LateUpdateEntry {
        ILateUpdateListener* listener;
        bool notPausable;
    };

    Engine::Routine LoadModelsRoutine();
    void RegisterListeners(IModel& model, bool persistent);
    void OnOwnModelLoaded(IModel& model);
    void OnOwnModelDataLoaded(IModel& model, ModelDataBase& data);
    void FinishLoading();
    void DoUpdateListenersRevision(Scene scene);
    void SubscribeSceneActivated();
    void UnsubscribeSceneActivated();
    void UnsubscribePersistentModelLoaded();
    OwnModel* FindOwn(std::type_index type);
    const OwnModel* FindOwn(std::type_index type) const;
    void CompactListeners();

    template <typename T>
    static void AddOnce(std::vector<T*>& set, T* item);

    bool _isLoaded = false;
    std::vector<OwnModel> _models;
    std::unordered_map<std::type_index, std::size_t> _modelIndex;
    // The own models' answers to FindImplementer; cleared when _models loses any.
    mutable ProviderCache _ownProviders;
    bool _isEnabled = false;
    std::vector<UpdateEntry> _updateListeners;
    std::vector<LateUpdateEntry> _lateUpdateListeners;
    std::vector<IOnApplicationFocusListener*> _onApplicationFocusListeners;
    std::vector<IOnBeforeApplicationFocusListener*> _onBeforeApplicationFocusListeners;
    std::vector<IOnApplicationPauseListener*> _onApplicationPauseListeners;
    std::vector<IOnBeforeApplicationPauseListener*> _onBeforeApplicationPauseListeners;
    std::vector<IOnBeforeApplicationQuitListener*> _onBeforeApplicationQuitListeners;
    std::vector<IOnApplicationQuitListener*> _onApplicationQuitListeners;
    std::vector<Brask::IDisposable*> _disposableModels;
    std::vector<ModelBase*> _saveableModels;
    IPersistentModelsHolder& _persistentModelsHolder;
    bool _needToDispose = false;
    Engine::RoutineHandle _loadingRoutine;

    Engine::SubscriptionId _persistentModelLoadedId = 0;
    Engine::SubscriptionId _sceneActivatedId = 0;
    // Disposed models wait here until the next per-frame update: one of them
    // may still be on the call stack (a listener that switched states).
    std::vector<std::unique_ptr<IModel>> _disposedModels;
    int _walkDepth = 0;          // listener walks under way
    bool _compactPending = false;
};

}  // namespace Tundralis
