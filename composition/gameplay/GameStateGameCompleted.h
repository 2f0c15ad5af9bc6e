#pragma once

#include "spine/root/GameStateBase.h"

namespace Tundralis {

// Past the last story scene: shows the end-of-game window.
class GameStateGameCompleted : public GameStateBase {
public:
    using GameStateBase::GameStateBase;

    GameStateType GetStateType() const override { return GameStateType::GameCompleted; }
    Scene GetRequiredScene() const override { return Scene::GameCompletedScene; }
    int GetTotalModelsCount() const override { return 0; }

protected:
    Engine::Routine CreateModelsAsync() override;
    void OnModelsLoaded() override;
};

}  // namespace Tundralis
