#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetReference.h"
#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "platform/async/Task.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/root/AssetHandleTracker.h"
#include "spine/root/GameStateBase.h"
#include "spine/root/GameStateCreators.h"
#include "spine/root/GameStateType.h"
#include "spine/root/IGameStatesSwitcher.h"

namespace Brask {
class GameReloader;
}

namespace Tundralis {

class PersistentModelsHolder;

// The loaded objects of a label and the two handles holding them.
struct LoadedLabel {
    std::vector<Engine::Object*> objects;
    Engine::AssetHandle locationsHandle;
    Engine::AssetHandle assetsHandle;
};

// The root component of the persistent scene; exactly one. On creation (its
// first enabling: the routines it starts need an enabled host) it configures the engine, starts the persistent models' loading, creates the
// game states once, starts the label prewarm and enters the Loading state.
// Then it drives the states with work each frame, forwards focus, pause and quit to
// the current state, owns the game's own pause and switches states.
// Statics: IsPaused, IsInFocus, PauseWindowBlocked and the Paused listeners
// survive a whole-game reload (as the engine's time scale does); the routine
// host and the tracker are replaced by the next root.
class Game : public Engine::Component, public IGameStatesSwitcher {
public:
    ENGINE_CLASS(Game, Component)
    static constexpr int TweensCapacity = 1400;
    static constexpr int SequencesCapacity = 125;
    static constexpr int TargetFrameRate = 90;

    Game();
    ~Game() override;

    Engine::Event<GameStateType, GameStateType> StateSwitched;
    Engine::Event<> GameReloadStarting;
    // Raised when the game's own pause changes.
    static inline Engine::Event<bool> Paused;

    static bool IsPaused() { return _isPaused; }
    static bool IsInFocus() { return _isInFocus; }
    static bool PauseWindowBlocked() { return _pauseWindowBlocked; }
    static void BlockPauseWindow() { _pauseWindowBlocked = true; }
    static void UnblockPauseWindow() { _pauseWindowBlocked = false; }
    // The shared tracker of on-demand asset loads; null before the first root.
    static AssetHandleTracker* AssetsTracker() { return _assetsTracker.get(); }
    // Loads the referenced T and hands the handle to the tracker, so the
    // game's reload releases it; AssetLoadError when the load fails.
    template <typename T>
    static Engine::Task<Engine::AssetHandle> LoadAssetAsyncTracked(Engine::AssetReference assetRef) {
        Engine::AssetHandle handle = co_await Engine::AssetCatalogue::Current().LoadAssetAsync<T>(assetRef.RuntimeKey());
        if (AssetHandleTracker* tracker = AssetsTracker()) tracker->Track(handle);
        co_return handle;
    }

    // The game's own pause: time scale 0 or 1, Paused raised on a change.
    static void Pause(bool pause);

    // Runs a routine on the root for objects that are not components; an
    // empty handle (and a warning) when the root is missing or disabled.
    static Engine::RoutineHandle StartRoutine(Engine::Routine routine);
    static void StopRoutine(const Engine::RoutineHandle& handle);

    // The label's assets except scenes; fails when the label has no
    // location or its assets cannot be loaded.
    static Engine::Task<LoadedLabel> LoadAllFromLabelLocationsAsync(std::string label);
    static void ReleaseLoadedLabel(LoadedLabel& loaded);

    // IGameStatesSwitcher
    Engine::SubscriptionId SubscribeStateSwitched(StateSwitchedHandler handler) override;
    bool UnsubscribeStateSwitched(Engine::SubscriptionId id) override;
    Engine::SubscriptionId SubscribeGameReloadStarting(GameReloadStartingHandler handler) override;
    bool UnsubscribeGameReloadStarting(Engine::SubscriptionId id) override;
    std::vector<IModel*> Models() const override;
    using IGameStatesSwitcher::SwitchState;
    GameStateBase* SwitchStateByClass(std::type_index stateClass) override;
    GameStateBase* SwitchState(GameStateType nextStateType) override;
    const std::vector<GameStateBase*>& GameStates() const override { return _stateList; }
    GameStateBase* GetState() override { return _currentState; }
    // Raises GameReloadStarting, starts the reloader, stops every state's loading.
    void Reload() override;

    PersistentModelsHolder* GetPersistentModelsHolder() const;
    const std::vector<Engine::AssetHandle>& MainHandles() const { return _mainHandles; }

    // Set before the component wakes (scene data or tests).
    void SetPersistentModelsHolder(PersistentModelsHolder* holder);
    void SetStateCreators(GameStateCreators creators) { _stateCreators = std::move(creators); }

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void CreateStates();
    GameStateBase* SwitchTo(GameStateBase& next);
    static Engine::Task<void> PrewarmAssets(Engine::Ref<Game> game);

    static inline bool _isPaused = false;
    static inline bool _isInFocus = true;
    static inline bool _pauseWindowBlocked = false;
    static inline Engine::Ref<Game> _routineHost;
    static inline std::unique_ptr<AssetHandleTracker> _assetsTracker;

    Engine::Ref<PersistentModelsHolder> _persistentModelsHolder;
    GameStateCreators _stateCreators;
    std::vector<std::type_index> _stateClasses;
    std::vector<std::unique_ptr<GameStateBase>> _gameStates;
    std::vector<GameStateBase*> _stateList;
    GameStateBase* _currentState = nullptr;
    Engine::RoutineHandle _initRoutine;
    std::unique_ptr<Brask::GameReloader> _gameReloader;
    bool _created = false;
    std::vector<Engine::AssetHandle> _mainHandles;
};

}  // namespace Tundralis
