#pragma once

#include <vector>

#include "spine/gameplay/GameStateGameplayLocation.h"

namespace Tundralis {

// The third episode: its intro or the HUD, the expeditions, then the enemy waves.
class GameStateGameplay_E3_TheBase : public GameStateGameplayLocation {
public:
    static constexpr int TotalModelsCount = 80;

    using GameStateGameplayLocation::GameStateGameplayLocation;

    GameStateType GetStateType() const override { return GameStateType::E3_TheBase; }
    Scene GetRequiredScene() const override { return Scene::E3_TheBase; }
    int GetTotalModelsCount() const override { return TotalModelsCount; }
    // The rows after the location's 75.
    static std::vector<GameplayModelRow> EpisodeRows();

protected:
    Engine::Routine CreateModelsAsync() override;
    void StartGameplayInternal() override;
};

}  // namespace Tundralis
