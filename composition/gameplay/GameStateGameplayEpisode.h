#pragma once

#include <vector>

#include "composition/gameplay/GameStateGameplayLocation.h"

namespace Tundralis {

// What the four story episodes share: the state and scene they stand for,
// their model count, and the location's rows followed by the episode's own
// (Episode::EpisodeRows()). Each episode adds how its gameplay starts.
template <typename Episode, GameStateType State, Scene RequiredScene, int ModelsCount>
class GameStateGameplayEpisode : public GameStateGameplayLocation {
public:
    static constexpr int TotalModelsCount = ModelsCount;

    using GameStateGameplayLocation::GameStateGameplayLocation;

    GameStateType GetStateType() const override { return State; }
    Scene GetRequiredScene() const override { return RequiredScene; }
    int GetTotalModelsCount() const override { return TotalModelsCount; }

protected:
    Engine::Routine CreateModelsAsync() override {
        co_yield GameStateGameplayLocation::CreateModelsAsync();
        co_yield CreateRows(Episode::EpisodeRows());
    }
};

}  // namespace Tundralis
