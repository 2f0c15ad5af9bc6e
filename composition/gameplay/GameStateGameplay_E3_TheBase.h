#pragma once

#include <vector>

#include "composition/gameplay/GameStateGameplayEpisode.h"

namespace Tundralis {

// The third episode: its intro or the HUD, the expeditions, then the enemy waves.
class GameStateGameplay_E3_TheBase
    : public GameStateGameplayEpisode<GameStateGameplay_E3_TheBase, GameStateType::E3_TheBase, Scene::E3_TheBase, 80> {
public:
    using GameStateGameplayEpisode::GameStateGameplayEpisode;

    // The rows after the location's 75.
    static std::vector<GameplayModelRow> EpisodeRows();

protected:
    void StartGameplayInternal() override;
};

}  // namespace Tundralis
