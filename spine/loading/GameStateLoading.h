#pragma once

#include "spine/root/GameStateBase.h"

namespace Tundralis {

class IGameLoadingWindow;

// The first state of every run: shows the game-loading window over the
// game-loading scene and starts the loading model with the saved story scene
// once both the window and the model exist.
class GameStateLoading : public GameStateBase {
public:
    explicit GameStateLoading(IPersistentModelsHolder& persistentModels);
    ~GameStateLoading() override;

    GameStateType GetStateType() const override { return GameStateType::GameLoading; }
    Scene GetRequiredScene() const override { return Scene::GameLoadingScene; }
    int GetTotalModelsCount() const override { return 0; }

    void Dispose() override;

protected:
    // No models: waits for the scenes model, then loads the loading scene.
    Engine::Routine CreateModelsAsync() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void HandleModelLoaded(IModel& model);
    void TryStart();

    IPersistentModelsHolder& _persistentModels;
    IGameLoadingWindow* _gameLoadingWindow = nullptr;
    Engine::SubscriptionId _modelLoadedId = 0;
};

}  // namespace Tundralis
