/*
 * Replaces one scene by another as a chain of events: the new scene loads, is allowed to activate
 * and, once active, triggers the unloading of the old one, which in turn starts the unloading of
 * unused assets. Three flags record the finished steps, and TryComplete sets a deadline when all
 * are true. Update polls that deadline and makes the state switch. Each switch starts with Init,
 * which first clears what the one before left behind.
 */
#include "spine/switching/GameStateSceneSwitching.h"

#include <limits>

#include "platform/core/Time.h"
#include "platform/services/GarbageCollector.h"
#include "platform/services/UnusedAssets.h"
#include "spine/root/IGameStatesSwitcher.h"
#include "spine/root/IPersistentModelsHolder.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/switching/ISceneObjectsRegistry.h"

namespace Tundralis {

namespace {
// A deadline Update does not reach, meaning that no state switch is pending.
constexpr float Never = std::numeric_limits<float>::max();
}

GameStateSceneSwitching::GameStateSceneSwitching(IPersistentModelsHolder& persistentModels,
                                                 IGameStatesSwitcher& gameStatesController)
    : GameStateBase(persistentModels),
      _persistentModels(persistentModels),
      _gameStatesController(gameStatesController),
      _timeToSwitchGameState(Never) {}

GameStateSceneSwitching::~GameStateSceneSwitching() = default;

// There are no models to create here; the coroutine yields once and ends.
Engine::Routine GameStateSceneSwitching::CreateModelsAsync() { co_yield nullptr; }

ScenesModel* GameStateSceneSwitching::Scenes() const { return _persistentModels.Get<ScenesModel>(); }

void GameStateSceneSwitching::Init(Scene newScene, GameStateType newGameState) {
    // Entered again from the completion of the previous switch: its leftovers go first.
    ResetSwitch();
    ScenesModel* scenes = Scenes();
    if (scenes == nullptr) return;
    _newScene = newScene;
    _newGameState = newGameState;
    _oldScene = scenes->CurrentScene();
    StartSwitching();
}

// Relies on Init having checked that the scenes model exists.
void GameStateSceneSwitching::StartSwitching() {
    if (_sceneObjectsRegistry != nullptr) {
        _sceneObjectsRegistry->Clear();
        // Removals stay paused until TryComplete finds every step done.
        _sceneObjectsRegistry->PauseRemovals();
    }
    ScenesModel& scenes = *Scenes();
    scenes.LoadScene(_newScene, true);
    _sceneLoaded = Engine::Subscription(scenes.SceneLoaded, [this](Scene scene) { OnSceneLoaded(scene); });
    _sceneActivated = Engine::Subscription(scenes.SceneActivated, [this](Scene scene) { OnSceneActivated(scene); });
    _sceneUnloaded = Engine::Subscription(scenes.SceneUnloaded, [this](Scene scene) { OnSceneUnloaded(scene); });
}

void GameStateSceneSwitching::OnSceneLoaded(Scene scene) {
    if (scene != _newScene) return;
    if (ScenesModel* scenes = Scenes()) scenes->AllowSceneActivation(scene);
}

void GameStateSceneSwitching::OnSceneActivated(Scene scene) {
    if (scene != _newScene) return;
    _sceneActivated.Reset();
    // The old scene is let go only here, so it stays until the new one is active.
    if (ScenesModel* scenes = Scenes()) scenes->UnloadScene(_oldScene);
    _isNewSceneLoaded = true;
    TryComplete();
}

void GameStateSceneSwitching::OnSceneUnloaded(Scene scene) {
    if (scene != _oldScene) return;
    _sceneUnloaded.Reset();
    // Started after the old scene is gone, so that assets only it used can count as unused.
    _unloadOperation = Engine::UnusedAssets::UnloadAsync();
    _unloadCompleted = Engine::Subscription(_unloadOperation->Completed,
                                            [this](Engine::UnloadUnusedAssetsOperation&) { OnUnusedAssetsUnloaded(); });
    _isOldSceneUnloaded = true;
    TryComplete();
}

void GameStateSceneSwitching::OnUnusedAssetsUnloaded() {
    _unloadCompleted.Reset();
    Engine::GarbageCollector::Collect();
    _areUnusedAssetsUnloaded = true;
    TryComplete();
}

// Called after each step; only the call that finds the last flag set gets past this check.
void GameStateSceneSwitching::TryComplete() {
    if (!_isNewSceneLoaded || !_isOldSceneUnloaded || !_areUnusedAssetsUnloaded) return;
    if (_sceneObjectsRegistry != nullptr) _sceneObjectsRegistry->ResumeRemovals();
    // A target equal to this state leaves the deadline at Never, so the game stays here.
    if (_newGameState != GetStateType()) _timeToSwitchGameState = Engine::Time::UnscaledTime() + Delay;
}

// Moves in steps, resting at 0.66 while unused assets unload. ResetSwitch drops it back to 0,
// which is why SceneSwitchingModel keeps the highest value it has read.
float GameStateSceneSwitching::GetSceneLoadProgress() const {
    float progress = 0.0f;
    if (_isNewSceneLoaded) progress += 0.33f;
    if (_isOldSceneUnloaded) progress += 0.33f;
    if (_areUnusedAssetsUnloaded) progress += 0.34f;
    return progress;
}

void GameStateSceneSwitching::Update() {
    GameStateBase::Update();
    if (!IsEnabled() || Engine::Time::UnscaledTime() < _timeToSwitchGameState) return;
    // Cleared before the call, because SwitchState can lead back into Init and the new switch must
    // not be disturbed afterwards.
    _timeToSwitchGameState = Never;
    _gameStatesController.SwitchState(_newGameState);
    // A switch chained from the target's completion may have entered this
    // state again; its new scene work must stay.
    if (!IsEnabled()) Dispose();
}

void GameStateSceneSwitching::Dispose() {
    GameStateBase::Dispose();
    ResetSwitch();
}

void GameStateSceneSwitching::ResetSwitch() {
    _isNewSceneLoaded = false;
    _isOldSceneUnloaded = false;
    _areUnusedAssetsUnloaded = false;
    _timeToSwitchGameState = Never;
    _sceneLoaded.Reset();
    _sceneActivated.Reset();
    _sceneUnloaded.Reset();
    _unloadCompleted.Reset();
    _unloadOperation.reset();
}

}  // namespace Tundralis
