#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "spine/root/GameStateBase.h"

namespace Engine {
class UnloadUnusedAssetsOperation;
}

namespace Tundralis {

class IGameStatesSwitcher;
class ISceneObjectsRegistry;
class ScenesModel;

// The state the game sits in while one scene replaces another behind the
// scene-loading window: loads and activates the new scene, unloads the old
// one, unloads unused assets and collects garbage, then switches to the
// target state and disposes itself.
class GameStateSceneSwitching : public GameStateBase {
public:
    // Unscaled seconds between completion and the switch to the target state.
    static constexpr float Delay = 0.0f;

    GameStateSceneSwitching(IPersistentModelsHolder& persistentModels, IGameStatesSwitcher& gameStatesController);
    ~GameStateSceneSwitching() override;

    GameStateType GetStateType() const override { return GameStateType::ScenesSwitching; }
    int GetTotalModelsCount() const override { return 0; }

    // Takes the new scene and the target state, reads the current scene as the
    // old one and starts switching. Called right after this state was entered.
    void Init(Scene newScene, GameStateType newGameState);
    // 0.33 once the new scene is active, 0.33 more once the old one is
    // unloaded, 0.34 more once the unused assets are unloaded.
    float GetSceneLoadProgress() const;

    // The registry emptied at the start of a switch; none until the registry
    // exists (its steps are then skipped).
    void SetSceneObjectsRegistry(ISceneObjectsRegistry* registry) { _sceneObjectsRegistry = registry; }

    void Update() override;
    void Dispose() override;

protected:
    Engine::Routine CreateModelsAsync() override;

private:
    void StartSwitching();
    void OnSceneLoaded(Scene scene);
    void OnSceneActivated(Scene scene);
    void OnSceneUnloaded(Scene scene);
    void OnUnusedAssetsUnloaded();
    void TryComplete();
    void ResetSwitch();
    ScenesModel* Scenes() const;

    IModelsHolder& _persistentModels;
    IGameStatesSwitcher& _gameStatesController;
    Scene _newScene = Scene::None;
    Scene _oldScene = Scene::None;
    GameStateType _newGameState = GameStateType::None;
    bool _areUnusedAssetsUnloaded = false;
    bool _isOldSceneUnloaded = false;
    bool _isNewSceneLoaded = false;
    float _timeToSwitchGameState;
    std::shared_ptr<Engine::UnloadUnusedAssetsOperation> _unloadOperation;

    ISceneObjectsRegistry* _sceneObjectsRegistry = nullptr;
    Engine::Subscription _sceneLoaded;
    Engine::Subscription _sceneActivated;
    Engine::Subscription _sceneUnloaded;
    Engine::Subscription _unloadCompleted;
};

}  // namespace Tundralis
