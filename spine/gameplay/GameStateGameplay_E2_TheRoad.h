#pragma once

#include <vector>

#include "spine/gameplay/GameStateGameplayLocation.h"

namespace Tundralis {

// The second episode: its intro or the HUD, then the expeditions become available.
class GameStateGameplay_E2_TheRoad : public GameStateGameplayLocation {
public:
    static constexpr int TotalModelsCount = 79;

    using GameStateGameplayLocation::GameStateGameplayLocation;

    GameStateType GetStateType() const override { return GameStateType::E2_TheRoad; }
    Scene GetRequiredScene() const override { return Scene::E2_TheRoad; }
    int GetTotalModelsCount() const override { return TotalModelsCount; }
    // The rows after the location's 75.
    static std::vector<GameplayModelRow> EpisodeRows();

protected:
    Engine::Routine CreateModelsAsync() override;
    void StartGameplayInternal() override;
};

}  // namespace Tundralis
