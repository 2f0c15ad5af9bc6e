#pragma once

#include <vector>

#include "spine/gameplay/GameStateGameplayLocation.h"

namespace Tundralis {

// The first episode: the player wakes up in the frozen land; the HUD shows at once.
class GameStateGameplay_E1_TheBeginning : public GameStateGameplayLocation {
public:
    static constexpr int TotalModelsCount = 77;

    using GameStateGameplayLocation::GameStateGameplayLocation;

    GameStateType GetStateType() const override { return GameStateType::E1_TheBeginning; }
    Scene GetRequiredScene() const override { return Scene::E1_TheBeginning; }
    int GetTotalModelsCount() const override { return TotalModelsCount; }
    // The rows after the location's 75.
    static std::vector<GameplayModelRow> EpisodeRows();

protected:
    Engine::Routine CreateModelsAsync() override;
    void StartGameplayInternal() override;
};

}  // namespace Tundralis
