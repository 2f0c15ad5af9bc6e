#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/root/GameStateBase.h"

namespace Tundralis {

// Plays the standalone intro cinematic scene, once the loading screen is gone.
class GameStateCinematic : public GameStateBase {
public:
    static constexpr int TotalModelsCount = 1;

    using GameStateBase::GameStateBase;

    GameStateType GetStateType() const override { return GameStateType::Cinematic; }
    Scene GetRequiredScene() const override { return Scene::E1_cinematic_Intro; }
    int GetTotalModelsCount() const override { return TotalModelsCount; }
    void Dispose() override;

    // Its one row, the cinematic scene model.
    static std::vector<GameplayModelRow> CinematicRows();

protected:
    Engine::Routine CreateModelsAsync() override;
    void OnModelsLoaded() override;

private:
    void BeginCinematic();

    Engine::Subscription _loadingCompleted;
};

}  // namespace Tundralis
