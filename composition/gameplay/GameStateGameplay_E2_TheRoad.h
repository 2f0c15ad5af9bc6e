#pragma once

#include <vector>

#include "composition/gameplay/GameStateGameplayEpisode.h"

namespace Tundralis {

// The second episode: its intro or the HUD, then the expeditions become available.
class GameStateGameplay_E2_TheRoad
    : public GameStateGameplayEpisode<GameStateGameplay_E2_TheRoad, GameStateType::E2_TheRoad, Scene::E2_TheRoad, 79> {
public:
    using GameStateGameplayEpisode::GameStateGameplayEpisode;

    // The rows after the location's 75.
    static std::vector<GameplayModelRow> EpisodeRows();

protected:
    void StartGameplayInternal() override;
};

}  // namespace Tundralis
